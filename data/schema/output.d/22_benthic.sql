-- Report tables of the benthic-animal field survey sheets, district lists,
-- identification record, specimen and important-location lists. The edit
-- phase rewrites a project's rows (出力順 from 1 unless a comment says
-- otherwise); the report sheets read them by 業務コード.

-- Field survey sheet 1-1: the districts (river edition; river-type districts of the dam edition).
CREATE TABLE "T_底生動物_現地調査票1_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "総合調査地区" SMALLINT,
    "河床勾配" INTEGER,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "セグメント区分その他" TEXT(255) COLLATE NOCASE,
    "セグメント区分コード" SMALLINT,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE,
    "河川形態コード" SMALLINT,
    "干潟の有無" SMALLINT,
    "干潟の河床材料" TEXT(255) COLLATE NOCASE,
    "干潟の河床材料コード" SMALLINT,
    "干潟の河床材料その他" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1" ON "T_底生動物_現地調査票1_1" ("業務コード", "出力順");

-- Sheet 1-2: the rounds of a district (rows keep their 出力順; new rows 0).
CREATE TABLE "T_底生動物_現地調査票1_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "調査時刻1" TEXT(255) COLLATE NOCASE,
    "調査時刻2" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "電気伝導度" DOUBLE,
    "水温" DOUBLE,
    "特記事項" LONGTEXT COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_2" ON "T_底生動物_現地調査票1_2" ("業務コード", "調査地区", "調査回");

-- Sheet 1-3: the quadrats of a round.
CREATE TABLE "T_底生動物_現地調査票1_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生環境区分名" TEXT(255) COLLATE NOCASE,
    "規格1" SMALLINT,
    "規格2" SMALLINT,
    "規格3" SMALLINT,
    "水域環境河床型" TEXT(255) COLLATE NOCASE,
    "流速" DOUBLE,
    "河床材料記号1" TEXT(255) COLLATE NOCASE,
    "河床材料記号2" TEXT(255) COLLATE NOCASE,
    "河床材料記号3" TEXT(255) COLLATE NOCASE,
    "礫の状態1" TEXT(255) COLLATE NOCASE,
    "礫の状態2" TEXT(255) COLLATE NOCASE,
    "礫の状態3" TEXT(255) COLLATE NOCASE,
    "水深" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_3" ON "T_底生動物_現地調査票1_3" ("業務コード", "出力順");

-- Sheet 1-4: the qualitative-collection checklist, one line per environment class of a
-- district and round (環境の有無 / 採集の実施 1 when any spot of the class says yes).
CREATE TABLE "T_底生動物_現地調査票1_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "底生環境区分コード" SMALLINT,
    "底生環境区分" TEXT(255) COLLATE NOCASE,
    "底生環境区分その他" TEXT(255) COLLATE NOCASE,
    "水域環境区分コード" SMALLINT,
    "水域環境区分" TEXT(255) COLLATE NOCASE,
    "環境の有無" SMALLINT,
    "採集の実施" SMALLINT,
    "理由" TEXT(255) COLLATE NOCASE,
    "採集面積" DOUBLE,
    "全体面積" DOUBLE
);
CREATE INDEX "IX_底生動物_現地調査票1_4" ON "T_底生動物_現地調査票1_4" ("業務コード", "調査地区", "調査回");

-- Dam edition, lake districts: table 1, the districts.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離１" DOUBLE,
    "距離２" DOUBLE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_1" ON "T_底生動物_現地調査票1_1（ダム湖）_1" ("業務コード", "出力順");

-- Table 2: the rounds with water and sediment.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "調査時刻１" TEXT(255) COLLATE NOCASE,
    "調査時刻２" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "気温" DOUBLE,
    "貯水位" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE,
    "透明度" DOUBLE,
    "水深" DOUBLE,
    "底質の性状" TEXT(255) COLLATE NOCASE,
    "底質の性状コード" INTEGER,
    "底質の性状その他" TEXT(255) COLLATE NOCASE,
    "底質の性状1" INTEGER,
    "底質の性状2" INTEGER,
    "酸化層厚" DOUBLE,
    "泥色" TEXT(255) COLLATE NOCASE,
    "臭気" TEXT(255) COLLATE NOCASE,
    "泥温" DOUBLE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_2" ON "T_底生動物_現地調査票1_1（ダム湖）_2" ("業務コード", "出力順");

-- Table 3: the water-temperature profile of a round.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "整列番号" INTEGER,
    "水深" DOUBLE,
    "水温" DOUBLE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_3" ON "T_底生動物_現地調査票1_1（ダム湖）_3" ("業務コード", "出力順");

-- Table 4: the fixed-point collection methods of a round.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生採集方法" TEXT(255) COLLATE NOCASE,
    "底生採集方法その他" TEXT(255) COLLATE NOCASE,
    "底生採集方法コード" INTEGER,
    "規格1" SMALLINT,
    "規格2" SMALLINT,
    "規格3" SMALLINT
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_4" ON "T_底生動物_現地調査票1_1（ダム湖）_4" ("業務コード", "出力順");

-- Table 5: the qualitative-collection checklist of the lake classes.
CREATE TABLE "T_底生動物_現地調査票1_1（ダム湖）_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "底生環境区分コード" SMALLINT,
    "底生環境区分" TEXT(255) COLLATE NOCASE,
    "底生環境区分その他" TEXT(255) COLLATE NOCASE,
    "環境の有無" SMALLINT,
    "採集の実施" SMALLINT,
    "理由" TEXT(255) COLLATE NOCASE,
    "採集面積" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票1_1（ダム湖）_5" ON "T_底生動物_現地調査票1_1（ダム湖）_5" ("業務コード", "調査地区", "調査回");

-- Field survey sheet 2 (river edition): one row per district and round, values as shown.
CREATE TABLE "T_底生動物_現地調査票2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255) COLLATE NOCASE,
    "地方整備局等名" TEXT(255) COLLATE NOCASE,
    "事務所等名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "総合調査地区" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "感潮の有無" TEXT(255) COLLATE NOCASE,
    "汽水域の有無" TEXT(255) COLLATE NOCASE,
    "コンクリ護岸" TEXT(255) COLLATE NOCASE,
    "鋼矢板" TEXT(255) COLLATE NOCASE,
    "カゴ工" TEXT(255) COLLATE NOCASE,
    "捨石工" TEXT(255) COLLATE NOCASE,
    "木工" TEXT(255) COLLATE NOCASE,
    "そだ工" TEXT(255) COLLATE NOCASE,
    "その他" TEXT(255) COLLATE NOCASE,
    "コンクリブロック" TEXT(255) COLLATE NOCASE,
    "木工沈床" TEXT(255) COLLATE NOCASE,
    "そだ沈床" TEXT(255) COLLATE NOCASE,
    "その他2" TEXT(255) COLLATE NOCASE,
    "抽水" TEXT(255) COLLATE NOCASE,
    "浮葉" TEXT(255) COLLATE NOCASE,
    "沈水" TEXT(255) COLLATE NOCASE,
    "浮遊" TEXT(255) COLLATE NOCASE,
    "ヨシ類" TEXT(255) COLLATE NOCASE,
    "その他3" TEXT(255) COLLATE NOCASE,
    "ヤナギ低木" TEXT(255) COLLATE NOCASE,
    "ヤナギ高木" TEXT(255) COLLATE NOCASE,
    "低木" TEXT(255) COLLATE NOCASE,
    "広葉樹" TEXT(255) COLLATE NOCASE,
    "針葉樹" TEXT(255) COLLATE NOCASE,
    "竹林" TEXT(255) COLLATE NOCASE,
    "根茎" TEXT(255) COLLATE NOCASE,
    "岩盤" TEXT(255) COLLATE NOCASE,
    "崖" TEXT(255) COLLATE NOCASE,
    "石礫地" TEXT(255) COLLATE NOCASE,
    "砂礫地" TEXT(255) COLLATE NOCASE,
    "砂泥地" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査票2" ON "T_底生動物_現地調査票2" ("業務コード", "調査地区", "調査回", "出力順");

-- Field survey location map (dam edition): one row per district and round.
CREATE TABLE "T_底生動物_現地調査位置図" (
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
    "季節" TEXT(255) COLLATE NOCASE,
    "ダムサイトからの距離（km）" TEXT(255) COLLATE NOCASE,
    "河床勾配" TEXT(255) COLLATE NOCASE,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "調査開始時刻" TEXT(255) COLLATE NOCASE,
    "調査終了時刻" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査位置図" ON "T_底生動物_現地調査位置図" ("業務コード", "調査地区", "調査回", "出力順");

-- District list 1: the survey periods.
CREATE TABLE "T_底生動物_現地調査地区一覧_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "時期" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査地区一覧_1" ON "T_底生動物_現地調査地区一覧_1" ("業務コード", "出力順");

-- District list 2: the districts of each round.
CREATE TABLE "T_底生動物_現地調査地区一覧_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "調査地区" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "感潮の有無" SMALLINT,
    "河川形態コード" SMALLINT,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_現地調査地区一覧_2" ON "T_底生動物_現地調査地区一覧_2" ("業務コード", "出力順");

-- District list 3: the sampling places of a district in a round (定量, 定性 1 or 0).
CREATE TABLE "T_底生動物_現地調査地区一覧_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "調査地区" INTEGER,
    "整列番号" INTEGER,
    "水域環境区分コード" INTEGER,
    "水域環境区分" TEXT(255) COLLATE NOCASE,
    "底生環境区分名" TEXT(255) COLLATE NOCASE,
    "定量" SMALLINT,
    "定性" SMALLINT
);
CREATE INDEX "IX_底生動物_現地調査地区一覧_3" ON "T_底生動物_現地調査地区一覧_3" ("業務コード", "出力順");

-- Identification record, sheet 1: the samples (five keys; Flag 1 a lake sample).
CREATE TABLE "T_底生動物_同定結果記録票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生調査区分コード" INTEGER,
    "水域環境区分コード_集計用" INTEGER,
    "Flag" INTEGER,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分名" TEXT(255) COLLATE NOCASE,
    "区分名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_同定結果記録票_1" ON "T_底生動物_同定結果記録票_1" ("業務コード", "出力順");

-- Sheet 2: the collection places of each sample.
CREATE TABLE "T_底生動物_同定結果記録票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" INTEGER,
    "底生調査区分コード" INTEGER,
    "水域環境区分コード_集計用" INTEGER,
    "水域環境区分_集計用" TEXT(255) COLLATE NOCASE,
    "調査箇所" TEXT(255) COLLATE NOCASE,
    "湿重量" DOUBLE
);
CREATE INDEX "IX_底生動物_同定結果記録票_2" ON "T_底生動物_同定結果記録票_2" ("業務コード", "出力順");

-- Sheet 3: the taxa of each sample (出力順, No and 種コード counted within the sample;
-- the sample columns as text).
CREATE TABLE "T_底生動物_同定結果記録票_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "個体数" INTEGER,
    "備考" TEXT(255) COLLATE NOCASE,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "コドラート番号" TEXT(255) COLLATE NOCASE,
    "底生調査区分コード" TEXT(255) COLLATE NOCASE,
    "水域環境区分コード_集計用" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_同定結果記録票_3" ON "T_底生動物_同定結果記録票_3" ("業務コード", "調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用", "出力順");

-- Important-species specimen list: the register with the district, water system,
-- scientific name and environment class name added.
CREATE TABLE "T_底生動物_重要種標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "保管番号" TEXT(255) COLLATE NOCASE,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査地区" INTEGER,
    "採集地の地名" TEXT(255) COLLATE NOCASE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "同定年月日2" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE,
    "コドラート番号" INTEGER,
    "調査対象環境区分コード" INTEGER,
    "調査対象環境区分名" TEXT(255) COLLATE NOCASE,
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "整列番号" INTEGER
);
CREATE INDEX "IX_底生動物_重要種標本管理一覧表" ON "T_底生動物_重要種標本管理一覧表" ("業務コード", "出力順");

-- Important locations (dam edition) with the project header.
CREATE TABLE "T_底生動物_重要な位置情報" (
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
CREATE INDEX "IX_底生動物_重要な位置情報" ON "T_底生動物_重要な位置情報" ("業務コード", "出力順");

