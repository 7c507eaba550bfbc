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

-- ---------------------------------------------------------------------------
-- Sheet copies of plants: the field survey sheets (river and dam edition),
-- the important- and alien-species sheets, the survey execution list. Codes
-- of -1 (none chosen) read as Null. The species rows with their marks and
-- the alien-species sheets read the alien master: aggregation.linked.sql.
-- ---------------------------------------------------------------------------

-- The flora districts as the field sheets read them (the bank's name in 左右岸).
CREATE VIEW "Q_植物_現地調査票_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."河川コード", D."河川名", D."距離1" AS "距離1",
       D."距離2" AS "距離2", D."左右岸", NULLIF(D."左右岸コード", -1) AS "左右岸コード", D."位置その他",
       D."総合調査地区", D."河床勾配"
FROM "T_植物相地区" AS D;

CREATE VIEW "Q_植物_現地調査票1（ダム湖）_1" AS
SELECT D."業務コード", D."調査地区", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名"
FROM "T_植物相地区" AS D;

-- The rounds of the flora districts with the period's 季節その他.
CREATE VIEW "Q_植物_現地調査票_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", NULLIF(R."季節コード", -1) AS "季節コード", P."季節その他",
       R."調査年月日1" AS "調査年月日1", R."調査年月日2" AS "調査年月日2", R."調査時刻1" AS "調査時刻1",
       R."調査時刻2" AS "調査時刻2", R."天候", NULLIF(R."天候コード", -1) AS "天候コード", R."天候その他", R."特記事項"
FROM "T_植物相回" AS R
LEFT JOIN "T_植物時期設定" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回";

CREATE VIEW "Q_植物_現地調査票1（ダム湖）_2" AS
SELECT * FROM "Q_植物_現地調査票_2";

-- The important-species sheet: the districts and rounds in which a species of
-- the project's important-species list was found, and those result rows.
CREATE VIEW "Q_植物_重要種確認状況調査票" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."入力順2", R."目録階層コード", R."種コード", R."種名", R."備考"
FROM "T_植物相結果" AS R
WHERE EXISTS (SELECT 1 FROM "T_重要種一覧表" AS J WHERE J."業務コード" = R."業務コード"
              AND J."目録階層コード" = R."目録階層コード" AND J."種コード" = R."種コード");

CREATE VIEW "Q_植物_重要種確認状況調査票_1" AS
SELECT D.* FROM "Q_植物_現地調査票_1" AS D
WHERE EXISTS (SELECT 1 FROM "Q_植物_重要種確認状況調査票" AS R WHERE R."業務コード" = D."業務コード"
              AND R."調査地区" = D."調査地区");

CREATE VIEW "Q_植物_重要種確認状況調査票_2" AS
SELECT K.* FROM "Q_植物_現地調査票_2" AS K
WHERE EXISTS (SELECT 1 FROM "Q_植物_重要種確認状況調査票" AS R WHERE R."業務コード" = K."業務コード"
              AND R."調査地区" = K."調査地区" AND R."調査回" = K."調査回");

-- Field survey sheet 2 and the status sheets 2: one row per flora district
-- and round, the district's place (位置 the bank's name) and the round's
-- dates, times and weather; 調査開始時刻/調査終了時刻 the round's times.
CREATE VIEW "Q_植物_現地調査票2" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分",
       R."季節", NULLIF(R."季節コード", -1) AS "季節コード", P."季節その他", R."調査年月日1" AS "調査年月日1",
       R."調査年月日2" AS "調査年月日2", R."調査時刻1" AS "調査開始時刻", R."調査時刻2" AS "調査終了時刻", R."天候",
       NULLIF(R."天候コード", -1) AS "天候コード", R."天候その他", D."総合調査地区", D."距離1" AS "距離1", D."距離2" AS "距離2",
       D."河床勾配", NULLIF(D."左右岸コード", -1) AS "左右岸コード", D."位置その他", D."左右岸" AS "位置", R."特記事項"
FROM ("T_植物相回" AS R
      LEFT JOIN "T_植物相地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区")
LEFT JOIN "T_植物時期設定" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回";

CREATE VIEW "Q_植物_現地調査票_2_ダム湖" AS
SELECT * FROM "Q_植物_現地調査票2";

-- The important-species status sheet 2: the rounds of sheet 2 in which a
-- species of the project's important-species list was found.
CREATE VIEW "Q_植物_重要種確認状況調査票2" AS
SELECT K.* FROM "Q_植物_現地調査票2" AS K
WHERE EXISTS (SELECT 1 FROM "Q_植物_重要種確認状況調査票" AS R WHERE R."業務コード" = K."業務コード"
              AND R."調査地区" = K."調査地区" AND R."調査回" = K."調査回");

-- 調査実施状況一覧表_1 of plants: the flora districts, the section's name as the
-- fish list gives it (T_区間設定 by 区分コード), the bank's name in 位置.
CREATE VIEW "Q_植物調査実施状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."河川コード", D."河川名", K."環境区分" AS "河川環境縦断区分",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名", D."距離1", D."距離2",
       D."左右岸" AS "位置", D."位置その他", NULLIF(D."左右岸コード", -1) AS "左右岸コード", D."総合調査地区",
       D."河床勾配", D."特徴", D."選定根拠", D."前回対応", D."全体対応"
FROM "T_植物相地区" AS D
LEFT JOIN "T_区間設定" AS K ON K."業務コード" = D."業務コード" AND K."区分コード" = D."河川環境縦断区分";
