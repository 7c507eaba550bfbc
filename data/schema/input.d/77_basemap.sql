-- The base-map list tables number their rows: 行ID (an AutoNumber) names a
-- stored row for good, so a list saved after its rows were moved writes each
-- row's data back onto its own stored row, which keeps its GISリンクキー and
-- データ番号. The tables are made again here with that column in front; the
-- columns of the lists themselves follow (81_aggregation_columns.sql).

DROP TABLE "T_植物水域調査_早瀬淵干潟";
CREATE TABLE "T_植物水域調査_早瀬淵干潟" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_早瀬淵干潟_業務コード" ON "T_植物水域調査_早瀬淵干潟" ("業務コード");

DROP TABLE "T_植物水域調査_止水域湧水";
CREATE TABLE "T_植物水域調査_止水域湧水" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_止水域湧水_業務コード" ON "T_植物水域調査_止水域湧水" ("業務コード");

DROP TABLE "T_植物水域調査_流入支川等";
CREATE TABLE "T_植物水域調査_流入支川等" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_流入支川等_業務コード" ON "T_植物水域調査_流入支川等" ("業務コード");

DROP TABLE "T_植物水域調査_河床型";
CREATE TABLE "T_植物水域調査_河床型" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_河床型_業務コード" ON "T_植物水域調査_河床型" ("業務コード");

DROP TABLE "T_植物水域調査_水辺環境";
CREATE TABLE "T_植物水域調査_水辺環境" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_水辺環境_業務コード" ON "T_植物水域調査_水辺環境" ("業務コード");

DROP TABLE "T_植物構造物調査_護岸等";
CREATE TABLE "T_植物構造物調査_護岸等" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物構造物調査_護岸等_業務コード" ON "T_植物構造物調査_護岸等" ("業務コード");

DROP TABLE "T_植物構造物調査_河川横断工作物";
CREATE TABLE "T_植物構造物調査_河川横断工作物" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物構造物調査_河川横断工作物_業務コード" ON "T_植物構造物調査_河川横断工作物" ("業務コード");

DROP TABLE "T_植物構造物調査_観測所";
CREATE TABLE "T_植物構造物調査_観測所" (
    "行ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER
);
CREATE INDEX "IX_植物構造物調査_観測所_業務コード" ON "T_植物構造物調査_観測所" ("業務コード");
