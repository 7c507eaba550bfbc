-- Aggregation copies of the plankton survey (dam edition).
-- Rows are overwritten in place by every run: keys are plain integers, indexes
-- are never unique.

-- プランクトン時期設定: copy of T_プランクトン時期設定; names: 季節.
CREATE TABLE "T_プランクトン時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255),
    "季節" TEXT(255)
);
CREATE INDEX "IX_プランクトン時期設定_業務コード_調査回" ON "T_プランクトン時期設定" ("業務コード", "調査回");

-- プランクトン調査手法: copy of T_プランクトン調査手法.
CREATE TABLE "T_プランクトン調査手法" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "調査手法コード" SMALLINT,
    "構造" TEXT(255),
    "特記事項" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255)
);
CREATE INDEX "IX_プランクトン調査手法_業務コード" ON "T_プランクトン調査手法" ("業務コード");

-- プランクトン調査地区: copy of T_プランクトン調査地区; names: 河川名, ダム湖環境エリア区分名.
CREATE TABLE "T_プランクトン地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "GISリンクキー" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    "緯度" TEXT(50),
    "経度" TEXT(50),
    "河川名" TEXT(255),
    "ダム湖環境エリア区分名" TEXT(255)
);
CREATE INDEX "IX_プランクトン地区_業務コード_調査地区" ON "T_プランクトン地区" ("業務コード", "調査地区");

-- プランクトン調査回: copy of T_プランクトン調査回; names: 季節, 天候.
CREATE TABLE "T_プランクトン回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "気温" DOUBLE,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "調査時刻1" DATETIME,
    "調査時刻2" DATETIME,
    "天候コード" SMALLINT,
    "天候その他" TEXT(20),
    "貯水位" DOUBLE,
    "水温" DOUBLE,
    "水温2" DOUBLE,
    "pH" DOUBLE,
    "pH2" DOUBLE,
    "クロロフィルa" DOUBLE,
    "クロロフィルa2" DOUBLE,
    "DO" DOUBLE,
    "DO2" DOUBLE,
    "特記事項" LONGTEXT,
    "透明度" DOUBLE,
    "季節" TEXT(255),
    "天候" TEXT(255)
);
CREATE INDEX "IX_プランクトン回_業務コード_調査地区_調査回" ON "T_プランクトン回" ("業務コード", "調査地区", "調査回");

-- プランクトン調査方法: copy of T_プランクトン調査方法; names: プランクトン分類, プランクトン採集方法, 計数方法, 採取層.
CREATE TABLE "T_プランクトン方法" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集番号" INTEGER,
    "区分" SMALLINT,
    "調査方法コード" SMALLINT,
    "使用機材" TEXT(255),
    "計数方法コード" INTEGER,
    "採取層コード" INTEGER,
    "試料採取深1" TEXT(255),
    "試料採取量1" DOUBLE,
    "整列番号" INTEGER,
    "プランクトン分類" TEXT(255),
    "プランクトン採集方法" TEXT(255),
    "計数方法" TEXT(255),
    "採取層" TEXT(255)
);
CREATE INDEX "IX_プランクトン方法_業務コード_調査地区_調査回" ON "T_プランクトン方法" ("業務コード", "調査地区", "調査回");

-- プランクトン調査結果: copy of T_プランクトン調査結果 with 業務コード, 調査地区, 調査回, 採集番号 of T_プランクトン調査設定.
CREATE TABLE "T_プランクトン結果" (
    "調査設定ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER,
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "個体数" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集番号" INTEGER
);
CREATE INDEX "IX_プランクトン結果_業務コード_調査地区_調査回" ON "T_プランクトン結果" ("業務コード", "調査地区", "調査回");
CREATE INDEX "IX_プランクトン結果_調査設定ID" ON "T_プランクトン結果" ("調査設定ID");

-- プランクトン標本管理表: copy of T_プランクトン標本管理表; names: 河川名.
CREATE TABLE "T_プランクトン標本管理表" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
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
    "方法" TEXT(255),
    "河川名" TEXT(255),
    "標本ID" INTEGER
);
CREATE INDEX "IX_プランクトン標本管理表_業務コード_調査地区" ON "T_プランクトン標本管理表" ("業務コード", "調査地区");
