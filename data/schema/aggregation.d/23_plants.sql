-- Aggregation copies of the flora survey.
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 植物時期設定: copy of T_植物時期設定; names: 季節.
CREATE TABLE "T_植物時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節" TEXT(255),
    "季節その他" TEXT(20),
    "調査時期" TEXT(80),
    "選定根拠" LONGTEXT,
    "調査項目コード1" TEXT(1),
    "調査項目コード2" TEXT(1),
    "調査項目コード4" TEXT(1),
    "調査項目コード5" TEXT(1),
    "調査項目コード6" TEXT(1)
);
CREATE INDEX "IX_植物時期設定_業務コード_調査回" ON "T_植物時期設定" ("業務コード", "調査回");

-- 植物相調査地区: copy of T_植物相調査地区; names: 河川名, ダム湖環境エリア区分名, 左右岸.
CREATE TABLE "T_植物相地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(255),
    "河床勾配" INTEGER,
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "左右岸" TEXT(255)
);
CREATE INDEX "IX_植物相地区_業務コード_調査地区" ON "T_植物相地区" ("業務コード", "調査地区");

-- 植物相調査回: copy of T_植物相調査回; names: 季節, 天候.
CREATE TABLE "T_植物相回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "特記事項" LONGTEXT,
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "季節" TEXT(255),
    "天候" TEXT(255)
);
CREATE INDEX "IX_植物相回_業務コード_調査地区_調査回" ON "T_植物相回" ("業務コード", "調査地区", "調査回");

-- 植物相調査結果: copy of T_植物相調査結果 with 業務コード, 調査地区, 調査回 of T_植物相調査設定.
CREATE TABLE "T_植物相結果" (
    "調査設定ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "結果用GISリンクキー" TEXT(255),
    "入力順1" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER
);
CREATE INDEX "IX_植物相結果_業務コード_調査地区_調査回" ON "T_植物相結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_植物相結果_調査設定ID" ON "T_植物相結果" ("調査設定ID");

-- 植物標本管理表: copy of T_植物標本管理表; names: 河川名.
CREATE TABLE "T_植物標本管理表" (
    "業務コード" INTEGER NOT NULL,
    "標本ID" INTEGER,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
    "保管番号" TEXT(255),
    "標本番号" TEXT(255),
    "地区番号" TEXT(255),
    "調査地区" INTEGER,
    "採集地の地名" TEXT(255),
    "緯度" TEXT(50),
    "経度" TEXT(50),
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "採集者氏名" TEXT(255),
    "採集者所属" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "同定年月日1" DATETIME,
    "同定年月日2" DATETIME,
    "備考" TEXT(255),
    "標本の形式" TEXT(255),
    "保管場所" TEXT(255),
    "河川名" TEXT(255)
);
CREATE INDEX "IX_植物標本管理表_業務コード_調査地区" ON "T_植物標本管理表" ("業務コード", "調査地区");

-- The important- and alien-species numbers the collect phase writes into the result rows before copying them.
ALTER TABLE "T_植物相結果" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_植物相結果" ADD COLUMN "外来種No" TEXT(255);

-- ---- Confirmation-status lists ----
-- The flora result rows (each counts once).
CREATE VIEW "Q_植物_調査結果" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", COALESCE("調査回", 0) AS "調査回"
FROM "T_植物相結果";
