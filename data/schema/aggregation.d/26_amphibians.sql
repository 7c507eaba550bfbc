-- Aggregation copies of the amphibian, reptile and mammal survey.
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- 両爬哺時期設定: copy of T_両爬哺時期設定; names: 季節.
CREATE TABLE "T_両爬哺時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_両爬哺時期設定_業務コード_調査回" ON "T_両爬哺時期設定" ("業務コード", "調査回");

-- 両爬哺調査手法: copy of T_両爬哺調査手法.
CREATE TABLE "T_両爬哺調査手法" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "調査手法" TEXT(255),
    "使用機材" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255),
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_両爬哺調査手法_業務コード" ON "T_両爬哺調査手法" ("業務コード");

-- 両爬哺調査地区: copy of T_両爬哺調査地区; names: 河川名, ダム湖環境エリア区分名, セグメント区分, 河川形態, 左右岸.
CREATE TABLE "T_両爬哺地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "河川形態コード" SMALLINT,
    "河川形態その他" TEXT(20),
    "河床勾配" INTEGER,
    "高水護岸の有無1" SMALLINT,
    "高水護岸の有無2" SMALLINT,
    "低水護岸の有無1" SMALLINT,
    "低水護岸の有無2" SMALLINT,
    "高水植生の有無1" SMALLINT,
    "高水植生の有無2" SMALLINT,
    "低水植生の有無1" SMALLINT,
    "低水植生の有無2" SMALLINT,
    "高水植生1" TEXT(100),
    "高水植生2" TEXT(100),
    "低水植生1" TEXT(100),
    "低水植生2" TEXT(100),
    "堤外池の有無" YESNO DEFAULT 0,
    "堤外ワンドの有無" YESNO DEFAULT 0,
    "堤外湧水の有無" YESNO DEFAULT 0,
    "堤外池の面積" INTEGER,
    "堤外ワンドの面積" INTEGER,
    "堤外湧水の面積" INTEGER,
    "堤外河原の有無" SMALLINT,
    "堤外池の有無2" YESNO DEFAULT 0,
    "堤外ワンドの有無2" YESNO DEFAULT 0,
    "堤外湧水の有無2" YESNO DEFAULT 0,
    "堤外池の面積2" INTEGER,
    "堤外ワンドの面積2" INTEGER,
    "堤外湧水の面積2" INTEGER,
    "堤外河原の有無2" SMALLINT,
    "堤外中州の有無" SMALLINT,
    "堤外横断施設の有無" SMALLINT,
    "堤外横断施設1" TEXT(100),
    "堤外地の状況101" TEXT(3),
    "堤外地の状況102" TEXT(3),
    "堤外地の状況103" TEXT(3),
    "堤外地の状況104" TEXT(3),
    "堤外地の状況105" TEXT(3),
    "堤外地の状況106" TEXT(3),
    "堤外地の状況107" TEXT(3),
    "堤外地の状況108" TEXT(3),
    "堤外地の状況109" TEXT(3),
    "堤外地の状況110" TEXT(3),
    "堤外地の状況111" TEXT(3),
    "堤外地の状況112" TEXT(3),
    "堤外地の状況113" TEXT(3),
    "堤外地の状況114" TEXT(3),
    "堤外地の状況115" TEXT(3),
    "堤外地の状況116" TEXT(3),
    "堤外地の状況117" TEXT(3),
    "堤外地の状況118" TEXT(3),
    "堤外地の状況201" TEXT(3),
    "堤外地の状況202" TEXT(3),
    "堤外地の状況203" TEXT(3),
    "堤外地の状況204" TEXT(3),
    "堤外地の状況205" TEXT(3),
    "堤外地の状況206" TEXT(3),
    "堤外地の状況207" TEXT(3),
    "堤外地の状況208" TEXT(3),
    "堤外地の状況209" TEXT(3),
    "堤外地の状況210" TEXT(3),
    "堤外地の状況211" TEXT(3),
    "堤外地の状況212" TEXT(3),
    "堤外地の状況213" TEXT(3),
    "堤外地の状況214" TEXT(3),
    "堤外地の状況215" TEXT(3),
    "堤外地の状況216" TEXT(3),
    "堤外地の状況217" TEXT(3),
    "堤外地の状況218" TEXT(3),
    "堤内地の状況101" TEXT(3),
    "堤内地の状況102" TEXT(3),
    "堤内地の状況103" TEXT(3),
    "堤内地の状況104" TEXT(3),
    "堤内地の状況105" TEXT(3),
    "堤内地の状況106" TEXT(3),
    "堤内地の状況107" TEXT(3),
    "堤内地の状況108" TEXT(3),
    "堤内地の状況109" TEXT(3),
    "堤内地の状況110" TEXT(3),
    "堤内地の状況111" TEXT(3),
    "堤内地の状況112" TEXT(3),
    "堤内地の状況113" TEXT(3),
    "堤内地の状況114" TEXT(3),
    "堤内地の状況115" TEXT(3),
    "堤内地の状況116" TEXT(3),
    "堤内地の状況117" TEXT(3),
    "堤内地の状況118" TEXT(3),
    "堤内地の状況201" TEXT(3),
    "堤内地の状況202" TEXT(3),
    "堤内地の状況203" TEXT(3),
    "堤内地の状況204" TEXT(3),
    "堤内地の状況205" TEXT(3),
    "堤内地の状況206" TEXT(3),
    "堤内地の状況207" TEXT(3),
    "堤内地の状況208" TEXT(3),
    "堤内地の状況209" TEXT(3),
    "堤内地の状況210" TEXT(3),
    "堤内地の状況211" TEXT(3),
    "堤内地の状況212" TEXT(3),
    "堤内地の状況213" TEXT(3),
    "堤内地の状況214" TEXT(3),
    "堤内地の状況215" TEXT(3),
    "堤内地の状況216" TEXT(3),
    "堤内地の状況217" TEXT(3),
    "堤内地の状況218" TEXT(3),
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "調査環境1" TEXT(3),
    "調査環境2" TEXT(3),
    "調査環境3" TEXT(3),
    "調査環境4" TEXT(3),
    "調査環境5" TEXT(3),
    "調査環境6" TEXT(3),
    "調査環境7" TEXT(3),
    "調査環境8" TEXT(3),
    "調査環境9" TEXT(3),
    "調査環境10" TEXT(3),
    "調査環境11" TEXT(3),
    "調査環境12" TEXT(3),
    "調査環境13" TEXT(3),
    "調査環境14" TEXT(3),
    "調査環境15" TEXT(3),
    "調査環境16" TEXT(3),
    "調査環境17" TEXT(3),
    "調査環境18" TEXT(3),
    "調査環境その他" TEXT(100),
    "セグメント区分コード" SMALLINT,
    "セグメント区分その他" TEXT(20),
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(20),
    "堤外地の状況その他" TEXT(100),
    "提内地の状況その他" TEXT(100),
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255),
    "セグメント区分" TEXT(255),
    "河川形態" TEXT(255),
    "左右岸" TEXT(255)
);
CREATE INDEX "IX_両爬哺地区_業務コード_調査地区" ON "T_両爬哺地区" ("業務コード", "調査地区");

-- 両爬哺調査回（トラップ法）: copy of T_両爬哺調査回T; names: 季節.
CREATE TABLE "T_両爬哺回T" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "特記事項" LONGTEXT,
    "設置年月日" DATETIME,
    "設置時刻自" DATETIME,
    "設置時刻至" DATETIME,
    "設置天候コード" SMALLINT,
    "設置風の状況コード" SMALLINT,
    "設置気温" DOUBLE,
    "見回り年月日1" DATETIME,
    "見回り時刻自1" DATETIME,
    "見回り時刻至1" DATETIME,
    "見回り天候コード1" SMALLINT,
    "見回り風の状況コード1" SMALLINT,
    "見回り気温1" DOUBLE,
    "見回り年月日2" DATETIME,
    "見回り時刻自2" DATETIME,
    "見回り時刻至2" DATETIME,
    "見回り天候コード2" SMALLINT,
    "見回り風の状況コード2" SMALLINT,
    "見回り気温2" DOUBLE,
    "見回り年月日3" DATETIME,
    "見回り時刻自3" DATETIME,
    "見回り時刻至3" DATETIME,
    "見回り天候コード3" SMALLINT,
    "見回り風の状況コード3" SMALLINT,
    "見回り気温3" DOUBLE,
    "季節" TEXT(255)
);
CREATE INDEX "IX_両爬哺回T_業務コード_調査地区_調査回" ON "T_両爬哺回T" ("業務コード", "調査地区", "調査回");

-- 両爬哺調査回（目撃法等）: copy of T_両爬哺調査回F; names: 季節, 天候, 風の状況.
CREATE TABLE "T_両爬哺回F" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "調査時刻1" DATETIME,
    "調査時刻2" DATETIME,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(255),
    "気温" DOUBLE,
    "特記事項" LONGTEXT,
    "季節" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255)
);
CREATE INDEX "IX_両爬哺回F_業務コード_調査地区_調査回" ON "T_両爬哺回F" ("業務コード", "調査地区", "調査回");

-- 両爬哺トラップ設置: copy of T_両爬哺調査種類T with 業務コード, 調査地区, 調査回 of T_両爬哺調査設定; names: トラップ種類.
CREATE TABLE "T_両爬哺種類T" (
    "設置場所ID" INTEGER,
    "調査設定ID" INTEGER,
    "GISリンクキー" TEXT(255),
    "トラップ箇所番号" SMALLINT,
    "トラップ種類コード" INTEGER,
    "トラップ種類その他" TEXT(255),
    "餌の種類" TEXT(255),
    "設置環境" SMALLINT,
    "設置数" SMALLINT,
    "回収数" SMALLINT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "トラップ種類" TEXT(255)
);
CREATE INDEX "IX_両爬哺種類T_業務コード_調査地区_調査回" ON "T_両爬哺種類T" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_両爬哺種類T_調査設定ID" ON "T_両爬哺種類T" ("調査設定ID");

-- 両爬哺調査結果（トラップ法）: copy of T_両爬哺調査結果T with 業務コード, 調査地区, 調査回 of T_両爬哺調査設定; names: 両爬哺分類, 性別.
CREATE TABLE "T_両爬哺結果T" (
    "調査設定ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "設置場所ID" INTEGER,
    "両爬哺分類コード" SMALLINT,
    "性別コード" SMALLINT,
    "頭胴長" DOUBLE,
    "尾長" DOUBLE,
    "後趾長" DOUBLE,
    "耳長" DOUBLE,
    "前趾長" DOUBLE,
    "前趾幅" DOUBLE,
    "体重" DOUBLE,
    "写真の有無" SMALLINT,
    "標本の有無" SMALLINT,
    "備考" TEXT(255),
    "捕獲日" DATETIME,
    "GISリンクキー" TEXT(255),
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "両爬哺分類" TEXT(255),
    "性別" TEXT(255)
);
CREATE INDEX "IX_両爬哺結果T_業務コード_調査地区_調査回" ON "T_両爬哺結果T" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_両爬哺結果T_調査設定ID" ON "T_両爬哺結果T" ("調査設定ID");

-- 両爬哺調査結果（目撃法等）: copy of T_両爬哺調査結果F with 業務コード, 調査地区, 調査回 of T_両爬哺調査設定; names: 両爬哺分類, 観察内容確認, 観察内容状態.
CREATE TABLE "T_両爬哺結果F" (
    "調査設定ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER,
    "両爬哺分類コード" SMALLINT,
    "個体数" INTEGER,
    "観察内容確認コード" SMALLINT,
    "観察内容状態コード" SMALLINT,
    "観察環境" TEXT(255),
    "写真の有無" SMALLINT,
    "標本の有無" SMALLINT,
    "備考" TEXT(255),
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "GISリンクキー_回" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "両爬哺分類" TEXT(255),
    "観察内容確認" TEXT(255),
    "観察内容状態" TEXT(255)
);
CREATE INDEX "IX_両爬哺結果F_業務コード_調査地区_調査回" ON "T_両爬哺結果F" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_両爬哺結果F_調査設定ID" ON "T_両爬哺結果F" ("調査設定ID");

-- 両爬哺標本管理表: copy of T_両爬哺標本管理表; names: 河川名.
CREATE TABLE "T_両爬哺標本管理表" (
    "標本ID" INTEGER,
    "業務コード" INTEGER NOT NULL,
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
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "河川名" TEXT(255)
);
CREATE INDEX "IX_両爬哺標本管理表_業務コード_調査地区" ON "T_両爬哺標本管理表" ("業務コード", "調査地区");

-- The important- and alien-species numbers the collect phase writes into the result rows before copying them.
ALTER TABLE "T_両爬哺結果T" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_両爬哺結果T" ADD COLUMN "外来種No" TEXT(255);
ALTER TABLE "T_両爬哺結果F" ADD COLUMN "重要種No" INTEGER;
ALTER TABLE "T_両爬哺結果F" ADD COLUMN "外来種No" TEXT(255);

-- ---- Confirmation-status lists ----
-- Field-sign results with their individuals, class and how they were
-- confirmed; trap results (each counts once) with their class.
CREATE VIEW "Q_両爬哺_調査結果F" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", "調査回",
       COALESCE("個体数", 0) AS "個体数", COALESCE("両爬哺分類コード", 0) AS "両爬哺分類コード",
       COALESCE("観察内容確認コード", 0) AS "観察内容確認コード", COALESCE("写真の有無", 0) AS "写真の有無"
FROM "T_両爬哺結果F";

CREATE VIEW "Q_両爬哺_調査結果T" AS
SELECT "業務コード", "目録階層コード", "種コード", "種名", "調査地区", "調査回",
       COALESCE("両爬哺分類コード", 0) AS "両爬哺分類コード"
FROM "T_両爬哺結果T";

-- ---------------------------------------------------------------------------
-- Sheet copies of amphibians, reptiles and mammals: the trap and field-sign
-- sheets and the survey methods. Codes of -1 (none chosen) read as Null. The
-- trap rounds, placements and captures and the field-sign records, which take
-- names or marks from the master file, are in aggregation.linked.sql.
-- ---------------------------------------------------------------------------

-- The districts of both surveys: the bank's name in 位置, side 1 of the bank
-- fields under the names the sheets read (堤外池の有無1 …) and 堤外横断施設2
-- Null (a district keeps one crossing facility, 堤外横断施設1).
CREATE VIEW "Q_両爬哺_トラップ法調査票1_1" AS
SELECT D."業務コード", D."調査地区", D."地区番号", D."地区名", D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."河川コード", D."河川名",
       D."距離1" AS "距離1", D."距離2" AS "距離2", D."左右岸" AS "位置", D."位置その他", NULLIF(D."左右岸コード", -1) AS "左右岸コード",
       D."総合調査地区", D."河床勾配", D."高水護岸の有無1", D."高水植生の有無1", D."高水植生1", D."低水護岸の有無1", D."低水植生の有無1", D."低水植生1",
       D."堤外池の有無" AS "堤外池の有無1", D."堤外池の面積" AS "堤外池の面積1", D."堤外ワンドの有無" AS "堤外ワンドの有無1",
       D."堤外ワンドの面積" AS "堤外ワンドの面積1", D."堤外湧水の有無" AS "堤外湧水の有無1", D."堤外湧水の面積" AS "堤外湧水の面積1",
       D."堤外河原の有無" AS "堤外河原の有無1", D."堤外横断施設1", D."高水護岸の有無2", D."高水植生の有無2", D."高水植生2", D."低水護岸の有無2",
       D."低水植生の有無2", D."低水植生2", D."堤外池の有無2", D."堤外池の面積2", D."堤外ワンドの有無2", D."堤外ワンドの面積2", D."堤外湧水の有無2",
       D."堤外湧水の面積2", D."堤外河原の有無2", NULL AS "堤外横断施設2", D."堤外中州の有無", D."堤外横断施設の有無", D."堤外地の状況101",
       D."堤外地の状況102", D."堤外地の状況103", D."堤外地の状況104", D."堤外地の状況105", D."堤外地の状況106", D."堤外地の状況107",
       D."堤外地の状況108", D."堤外地の状況109", D."堤外地の状況110", D."堤外地の状況111", D."堤外地の状況112", D."堤外地の状況113",
       D."堤外地の状況114", D."堤外地の状況115", D."堤外地の状況116", D."堤外地の状況117", D."堤外地の状況118", D."堤外地の状況201",
       D."堤外地の状況202", D."堤外地の状況203", D."堤外地の状況204", D."堤外地の状況205", D."堤外地の状況206", D."堤外地の状況207",
       D."堤外地の状況208", D."堤外地の状況209", D."堤外地の状況210", D."堤外地の状況211", D."堤外地の状況212", D."堤外地の状況213",
       D."堤外地の状況214", D."堤外地の状況215", D."堤外地の状況216", D."堤外地の状況217", D."堤外地の状況218", D."堤内地の状況101",
       D."堤内地の状況102", D."堤内地の状況103", D."堤内地の状況104", D."堤内地の状況105", D."堤内地の状況106", D."堤内地の状況107",
       D."堤内地の状況108", D."堤内地の状況109", D."堤内地の状況110", D."堤内地の状況111", D."堤内地の状況112", D."堤内地の状況113",
       D."堤内地の状況114", D."堤内地の状況115", D."堤内地の状況116", D."堤内地の状況117", D."堤内地の状況118", D."堤内地の状況201",
       D."堤内地の状況202", D."堤内地の状況203", D."堤内地の状況204", D."堤内地の状況205", D."堤内地の状況206", D."堤内地の状況207",
       D."堤内地の状況208", D."堤内地の状況209", D."堤内地の状況210", D."堤内地の状況211", D."堤内地の状況212", D."堤内地の状況213",
       D."堤内地の状況214", D."堤内地の状況215", D."堤内地の状況216", D."堤内地の状況217", D."堤内地の状況218", D."調査環境1", D."調査環境2",
       D."調査環境3", D."調査環境4", D."調査環境5", D."調査環境6", D."調査環境7", D."調査環境8", D."調査環境9", D."調査環境10", D."調査環境11",
       D."調査環境12", D."調査環境13", D."調査環境14", D."調査環境15", D."調査環境16", D."調査環境17", D."調査環境18"
FROM "T_両爬哺地区" AS D;

CREATE VIEW "Q_両爬輔_目撃法フィールドサイン法調査票1_1" AS
SELECT * FROM "Q_両爬哺_トラップ法調査票1_1";

-- The field-sign rounds with the period's 季節その他.
CREATE VIEW "Q_両爬輔_目撃法フィールドサイン法調査票1_2" AS
SELECT R."業務コード", R."調査地区", R."調査回", R."季節", NULLIF(R."季節コード", -1) AS "季節コード", P."季節その他",
       R."調査年月日1" AS "調査年月日1", R."調査年月日2" AS "調査年月日2", R."調査時刻1" AS "調査時刻1",
       R."調査時刻2" AS "調査時刻2", R."天候", NULLIF(R."天候コード", -1) AS "天候コード", R."天候その他", R."気温",
       R."風の状況", NULLIF(R."風の状況コード", -1) AS "風の状況コード", R."風の状況その他", R."特記事項"
FROM "T_両爬哺回F" AS R
LEFT JOIN "T_両爬哺時期設定" AS P ON P."業務コード" = R."業務コード" AND P."調査回" = R."調査回";

-- 調査実施状況一覧表_3: the survey methods in their order.
CREATE VIEW "Q_両爬哺_調査実施状況一覧表_3" AS
SELECT M."業務コード", M."整列番号", M."調査手法", M."使用機材", M."地区番号", M."調査回", M."特記事項"
FROM "T_両爬哺調査手法" AS M;

-- ---------------------------------------------------------------------------
-- Sheet 2 of the trap and the field-sign surveys: each district's rounds with
-- the district's survey-site values (位置 the bank's name, '' when none).
-- ---------------------------------------------------------------------------

CREATE VIEW "Q_両爬哺_トラップ法調査票2" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."調査年月日1", R."調査年月日2", D."総合調査地区",
       D."距離1", D."距離2", D."河床勾配", NULLIF(D."左右岸コード", -1) AS "左右岸コード", COALESCE(D."左右岸", '') AS "位置", D."位置その他"
FROM "T_両爬哺回T" AS R
JOIN "T_両爬哺地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_両爬哺_トラップ法調査票2_ダム湖" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."調査年月日1", R."調査年月日2"
FROM "T_両爬哺回T" AS R
JOIN "T_両爬哺地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_両爬輔_目撃法フィールドサイン法調査票2" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."調査年月日1", R."調査年月日2", D."総合調査地区",
       D."距離1", D."距離2", D."河床勾配", NULLIF(D."左右岸コード", -1) AS "左右岸コード", COALESCE(D."左右岸", '') AS "位置", D."位置その他"
FROM "T_両爬哺回F" AS R
JOIN "T_両爬哺地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

CREATE VIEW "Q_両爬輔_目撃法フィールドサイン法調査票2_ダム湖" AS
SELECT R."業務コード", R."調査地区", R."調査回", D."地区番号", D."地区名", R."調査年月日1", R."調査年月日2",
       NULLIF(R."天候コード", -1) AS "天候コード", R."天候その他", R."天候", NULLIF(R."風の状況コード", -1) AS "風の状況コード",
       R."風の状況その他", R."風の状況", R."調査時刻1" AS "調査開始時刻", R."調査時刻2" AS "調査終了時刻", R."気温"
FROM "T_両爬哺回F" AS R
JOIN "T_両爬哺地区" AS D ON D."業務コード" = R."業務コード" AND D."調査地区" = R."調査地区";

-- Survey-status lists of the group
-- ---------------------------------------------------------------------------

-- The rounds of both methods (trap and field sign), once per district and
-- round, so a district surveyed by both is listed once on the period sheet.
CREATE VIEW "Q_両爬哺回" AS
SELECT "業務コード", "調査地区", "調査回" FROM "T_両爬哺回T"
UNION
SELECT "業務コード", "調査地区", "調査回" FROM "T_両爬哺回F";

-- 調査実施状況一覧表_1: the districts, the section's name as the fish list
-- gives it (T_区間設定 by 区分コード), the bank's name in 左右岸; 調査方法No
-- is computed by the copy.
CREATE VIEW "Q_両爬哺_調査実施状況一覧表_1" AS
SELECT D."業務コード", D."調査地区", D."河川コード", D."河川名", K."環境区分" AS "河川環境縦断区分",
       D."ダム湖環境エリア区分名" AS "ダム湖環境エリア区分", D."地区番号", D."地区名", D."距離1", D."距離2",
       D."左右岸", D."位置その他", NULLIF(D."左右岸コード", -1) AS "左右岸コード", D."総合調査地区", D."河床勾配",
       D."河川形態", D."河川形態その他", NULLIF(D."河川形態コード", -1) AS "河川形態コード", D."セグメント区分",
       D."セグメント区分その他", NULLIF(D."セグメント区分コード", -1) AS "セグメント区分コード", D."特徴", D."選定根拠",
       D."前回対応", D."全体対応"
FROM "T_両爬哺地区" AS D
LEFT JOIN "T_区間設定" AS K ON K."業務コード" = D."業務コード" AND K."区分コード" = D."河川環境縦断区分";

-- 調査時期: the periods with the first and last date of their rounds (both
-- methods) as "yyyy/mm/dd"; 地区番号 and 調査方法No are computed by the copy.
CREATE VIEW "Q_両爬哺_調査時期" AS
SELECT P."業務コード", P."調査回", P."季節", P."季節その他", NULLIF(P."季節コード", -1) AS "季節コード", P."選定根拠",
       (SELECT strftime('%Y/%m/%d', Min(R."調査年月日1")) FROM (SELECT "業務コード", "調査回", "調査年月日1" FROM "T_両爬哺回T"
                                          UNION ALL SELECT "業務コード", "調査回", "調査年月日1" FROM "T_両爬哺回F") AS R
         WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回") AS "調査年月日1",
       (SELECT strftime('%Y/%m/%d', Max(R."最終日")) FROM (SELECT "業務コード", "調査回", IFNULL("調査年月日2", "調査年月日1") AS "最終日" FROM "T_両爬哺回T"
                                      UNION ALL SELECT "業務コード", "調査回", IFNULL("調査年月日2", "調査年月日1") FROM "T_両爬哺回F") AS R
         WHERE R."業務コード" = P."業務コード" AND R."調査回" = P."調査回") AS "調査年月日2"
FROM "T_両爬哺時期設定" AS P;
