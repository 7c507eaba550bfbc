-- Report tables of the plankton survey (dam edition). The edit phase of an
-- aggregation run fills them; 区分 is 1 for phytoplankton and 0 for
-- zooplankton throughout. The linked lists join their parts by Index (the
-- sampling series) or 区分, and 調査回 / 年度 for the columns.

-- Identification result record: the samples (sheet 1) and their taxa (sheet 2).
CREATE TABLE "T_プランクトン_同定結果記録票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "区分" INTEGER,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "調査回" INTEGER,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "採集番号" INTEGER,
    "調査方法コード" INTEGER,
    "調査方法" TEXT(255) COLLATE NOCASE,
    "採水層" TEXT(255) COLLATE NOCASE,
    "計数方法コード" INTEGER,
    "計数方法" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_同定結果記録票_1" ON "T_プランクトン_同定結果記録票_1" ("業務コード", "出力順");

CREATE TABLE "T_プランクトン_同定結果記録票_2" (
    "業務コード" INTEGER NOT NULL,
    "区分" INTEGER,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集番号" INTEGER,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "No" TEXT(50) COLLATE NOCASE,
    "門名" TEXT(255) COLLATE NOCASE,
    "綱名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "個体数" INTEGER,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_同定結果記録票_2" ON "T_プランクトン_同定結果記録票_2" ("業務コード", "区分", "調査地区", "調査回", "採集番号", "出力順");

-- Field survey sheet: one row per district and round.
CREATE TABLE "T_プランクトン_現地調査票" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "ダムサイトからの距離" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "担当者1" TEXT(255) COLLATE NOCASE,
    "担当者2" TEXT(255) COLLATE NOCASE,
    "担当者3" TEXT(255) COLLATE NOCASE,
    "調査方法(植物)" TEXT(255) COLLATE NOCASE,
    "使用機材(植物)" TEXT(255) COLLATE NOCASE,
    "採取深表層(植物)" TEXT(255) COLLATE NOCASE,
    "採取深1/2水深(植物)" TEXT(255) COLLATE NOCASE,
    "表層(植物)" TEXT(255) COLLATE NOCASE,
    "ろ水量1/2水深(植物)" TEXT(255) COLLATE NOCASE,
    "調査方法(動物1)" TEXT(255) COLLATE NOCASE,
    "使用機材(動物1)" TEXT(255) COLLATE NOCASE,
    "採取深表層(動物1)" TEXT(255) COLLATE NOCASE,
    "採取深1/2水深(動物1)" TEXT(255) COLLATE NOCASE,
    "表層(動物1)" TEXT(255) COLLATE NOCASE,
    "ろ水量1/2水深(動物1)" TEXT(255) COLLATE NOCASE,
    "調査方法(動物2)" TEXT(255) COLLATE NOCASE,
    "使用機材(動物2)" TEXT(255) COLLATE NOCASE,
    "採取深(動物2)" TEXT(255) COLLATE NOCASE,
    "ろ水量(動物2)" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "貯水位" DOUBLE,
    "気温" TEXT(50) COLLATE NOCASE,
    "調査開始時刻" TEXT(50) COLLATE NOCASE,
    "調査終了時刻" TEXT(50) COLLATE NOCASE,
    "表層(Do)" TEXT(50) COLLATE NOCASE,
    "1/2水深(Do)" TEXT(50) COLLATE NOCASE,
    "表層(水温)" TEXT(50) COLLATE NOCASE,
    "1/2水深(水温)" TEXT(50) COLLATE NOCASE,
    "表層(クロロフィルa)" TEXT(50) COLLATE NOCASE,
    "1/2水深(クロロフィルa)" TEXT(50) COLLATE NOCASE,
    "表層(透明度)" TEXT(50) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_現地調査票" ON "T_プランクトン_現地調査票" ("業務コード", "出力順");

-- Dominant-species list: the series, their rounds with the round total, and
-- the species of a share of 5 % or more, ranked.
CREATE TABLE "T_プランクトン_優先種一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "Index" INTEGER,
    "区分" INTEGER,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "調査方法コード" INTEGER,
    "プランクトン調査方法" TEXT(255) COLLATE NOCASE,
    "採取層" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_優先種一覧表_1" ON "T_プランクトン_優先種一覧表_1" ("業務コード", "Index");

CREATE TABLE "T_プランクトン_優先種一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "Index" INTEGER,
    "出力順" INTEGER,
    "調査回" INTEGER,
    "調査時期" TEXT(50) COLLATE NOCASE,
    "合計" DOUBLE
);
CREATE INDEX "IX_プランクトン_優先種一覧表_2" ON "T_プランクトン_優先種一覧表_2" ("業務コード", "Index", "出力順");

CREATE TABLE "T_プランクトン_優先種一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "Index" INTEGER,
    "調査回" INTEGER,
    "出力順" INTEGER,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "学名" TEXT(255) COLLATE NOCASE,
    "個体数" DOUBLE,
    "割合" TEXT(50) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_優先種一覧表_3" ON "T_プランクトン_優先種一覧表_3" ("業務コード", "Index", "調査回", "出力順");

-- Confirmation-status list: the series, their numbered species, their rounds
-- and the count of each species in each round.
CREATE TABLE "T_プランクトン_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "Index" INTEGER,
    "区分" INTEGER,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "調査方法コード" INTEGER,
    "プランクトン調査方法" TEXT(255) COLLATE NOCASE,
    "採取層" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_確認状況一覧表_1" ON "T_プランクトン_確認状況一覧表_1" ("業務コード", "Index");

CREATE TABLE "T_プランクトン_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "Index" INTEGER,
    "出力順" INTEGER,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "No" TEXT(50) COLLATE NOCASE,
    "綱名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "和名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_確認状況一覧表_2" ON "T_プランクトン_確認状況一覧表_2" ("業務コード", "Index", "出力順");

CREATE TABLE "T_プランクトン_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "Index" INTEGER,
    "出力順" INTEGER,
    "調査回" INTEGER,
    "調査時期" TEXT(50) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_確認状況一覧表_3" ON "T_プランクトン_確認状況一覧表_3" ("業務コード", "Index", "出力順");

CREATE TABLE "T_プランクトン_確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "Index" INTEGER,
    "出力順" INTEGER,
    "調査回" INTEGER,
    "個体数" DOUBLE
);
CREATE INDEX "IX_プランクトン_確認状況一覧表_4" ON "T_プランクトン_確認状況一覧表_4" ("業務コード", "Index", "出力順", "調査回");

-- Multi-year confirmation list: the taxa of each 区分, the year columns with
-- their species count, and a mark per taxon found in a year.
CREATE TABLE "T_プランクトン_経年確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "区分" INTEGER,
    "出力順" INTEGER,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "No" TEXT(50) COLLATE NOCASE,
    "綱名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_経年確認状況一覧表_1" ON "T_プランクトン_経年確認状況一覧表_1" ("業務コード", "区分", "出力順");

CREATE TABLE "T_プランクトン_経年確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "区分" INTEGER,
    "横出力順" INTEGER,
    "年度" INTEGER,
    "種数" INTEGER
);
CREATE INDEX "IX_プランクトン_経年確認状況一覧表_2" ON "T_プランクトン_経年確認状況一覧表_2" ("業務コード", "区分", "横出力順");

CREATE TABLE "T_プランクトン_経年確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "区分" INTEGER,
    "出力順" INTEGER,
    "年度" INTEGER,
    "種数" TEXT(10) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_経年確認状況一覧表_3" ON "T_プランクトン_経年確認状況一覧表_3" ("業務コード", "区分", "出力順");

-- Confirmed-species catalogue: the zooplankton list, then the phytoplankton
-- list (出力順 from 1 in each).
CREATE TABLE "T_プランクトン_確認種目録" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "門名" TEXT(255) COLLATE NOCASE,
    "綱名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "区分" INTEGER,
    "未掲載種" INTEGER,
    "初めて確認された種" YESNO DEFAULT 0
);
CREATE INDEX "IX_プランクトン_確認種目録" ON "T_プランクトン_確認種目録" ("業務コード", "出力順");

-- Specimen management list and important locations.
CREATE TABLE "T_プランクトン_標本管理表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "採集地の地名" TEXT(255) COLLATE NOCASE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE,
    "方法" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_標本管理表" ON "T_プランクトン_標本管理表" ("業務コード", "出力順");

CREATE TABLE "T_プランクトン_重要な位置情報" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "ダム名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "GISリンクキー" TEXT(255) COLLATE NOCASE,
    "確認日" TEXT(255) COLLATE NOCASE,
    "表題" TEXT(255) COLLATE NOCASE,
    "内容" LONGTEXT COLLATE NOCASE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_プランクトン_重要な位置情報" ON "T_プランクトン_重要な位置情報" ("業務コード", "出力順");

-- Survey-status lists: districts (with the method rows used), periods (with
-- the districts surveyed), methods. The district's area under both names (the
-- dam list reads ダム湖環境エリア区分); a period has no date range of its own
-- (調査年月日2 stays empty); the method's name beside its code.
CREATE TABLE "T_プランクトン_調査実施状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分名" TEXT(255) COLLATE NOCASE,
    "特徴" LONGTEXT COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "全体対応" LONGTEXT COLLATE NOCASE,
    "調査方法No" LONGTEXT COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_調査実施状況一覧表_1" ON "T_プランクトン_調査実施状況一覧表_1" ("業務コード", "出力順");

CREATE TABLE "T_プランクトン_調査実施状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "時期" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "地区番号" LONGTEXT COLLATE NOCASE,
    "調査方法No" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_調査実施状況一覧表_2" ON "T_プランクトン_調査実施状況一覧表_2" ("業務コード", "出力順");

CREATE TABLE "T_プランクトン_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "調査手法コード" SMALLINT,
    "構造" TEXT(255) COLLATE NOCASE,
    "特記事項" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "調査方法" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_プランクトン_調査実施状況一覧表_3" ON "T_プランクトン_調査実施状況一覧表_3" ("業務コード", "出力順");
