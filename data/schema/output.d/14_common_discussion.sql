-- The discussion texts of a project (様式 3 考察), for every group with a group
-- word: the species confirmed in the field survey with their status and
-- evaluation, the relation between the species and the river environment,
-- and the advisers' findings. No code or aggregation setting fills them; the
-- discussion sheets lay out what the project's rows hold, in 出力順 order.

CREATE TABLE "T_魚類_現地調査確認種について" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "区分" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "確認状況とその評価" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_魚類_現地調査確認種について" ON "T_魚類_現地調査確認種について" ("業務コード", "出力順");
CREATE TABLE "T_魚類_生息と河川環境の関わりについて" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "生息と河川環境の関わり" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_魚類_生息と河川環境の関わりについて" ON "T_魚類_生息と河川環境の関わりについて" ("業務コード", "出力順");
CREATE TABLE "T_魚類_アドバイザー等の所見" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "所見" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_魚類_アドバイザー等の所見" ON "T_魚類_アドバイザー等の所見" ("業務コード", "出力順");

CREATE TABLE "T_底生動物_現地調査確認種について" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "区分" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "確認状況とその評価" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査確認種について" ON "T_底生動物_現地調査確認種について" ("業務コード", "出力順");
CREATE TABLE "T_底生動物_生息と河川環境の関わりについて" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "生息と河川環境の関わり" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_生息と河川環境の関わりについて" ON "T_底生動物_生息と河川環境の関わりについて" ("業務コード", "出力順");
CREATE TABLE "T_底生動物_アドバイザー等の所見" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "所見" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_アドバイザー等の所見" ON "T_底生動物_アドバイザー等の所見" ("業務コード", "出力順");

CREATE TABLE "T_植物_現地調査確認種について" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "区分" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "確認状況とその評価" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_現地調査確認種について" ON "T_植物_現地調査確認種について" ("業務コード", "出力順");
CREATE TABLE "T_植物_生息と河川環境の関わりについて" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "生息と河川環境の関わり" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_生息と河川環境の関わりについて" ON "T_植物_生息と河川環境の関わりについて" ("業務コード", "出力順");
CREATE TABLE "T_植物_アドバイザー等の所見" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "所見" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_植物_アドバイザー等の所見" ON "T_植物_アドバイザー等の所見" ("業務コード", "出力順");

CREATE TABLE "T_鳥類_現地調査確認種について" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "区分" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "確認状況とその評価" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_現地調査確認種について" ON "T_鳥類_現地調査確認種について" ("業務コード", "出力順");
CREATE TABLE "T_鳥類_生息と河川環境の関わりについて" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "生息と河川環境の関わり" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_生息と河川環境の関わりについて" ON "T_鳥類_生息と河川環境の関わりについて" ("業務コード", "出力順");
CREATE TABLE "T_鳥類_アドバイザー等の所見" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "所見" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_アドバイザー等の所見" ON "T_鳥類_アドバイザー等の所見" ("業務コード", "出力順");

CREATE TABLE "T_両爬哺_現地調査確認種について" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "区分" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "確認状況とその評価" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_両爬哺_現地調査確認種について" ON "T_両爬哺_現地調査確認種について" ("業務コード", "出力順");
CREATE TABLE "T_両爬哺_生息と河川環境の関わりについて" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "生息と河川環境の関わり" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_両爬哺_生息と河川環境の関わりについて" ON "T_両爬哺_生息と河川環境の関わりについて" ("業務コード", "出力順");
CREATE TABLE "T_両爬哺_アドバイザー等の所見" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "所見" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_両爬哺_アドバイザー等の所見" ON "T_両爬哺_アドバイザー等の所見" ("業務コード", "出力順");

CREATE TABLE "T_昆虫_現地調査確認種について" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "区分" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "確認状況とその評価" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_現地調査確認種について" ON "T_昆虫_現地調査確認種について" ("業務コード", "出力順");
CREATE TABLE "T_昆虫_生息と河川環境の関わりについて" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "生息と河川環境の関わり" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_生息と河川環境の関わりについて" ON "T_昆虫_生息と河川環境の関わりについて" ("業務コード", "出力順");
CREATE TABLE "T_昆虫_アドバイザー等の所見" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "所見" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_アドバイザー等の所見" ON "T_昆虫_アドバイザー等の所見" ("業務コード", "出力順");
