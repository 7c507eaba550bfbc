-- Report tables of the fish survey. The edit phase of an aggregation run
-- fills them (rows numbered by 出力順 from 1); the report sheets read a
-- project's rows ordered by 出力順 (横出力順 for the columns of the lists
-- that grow across).

-- Survey execution list, sheet 1: the survey districts, with the numbers of
-- the method rows used in each (調査方法No, joined by ","); a dam district's
-- area name stands in ダム湖環境エリア区分.
CREATE TABLE "T_魚類_調査実施状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "地区名" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "総合調査地区" YESNO,
    "河床勾配" INTEGER,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE,
    "河川形態コード" SMALLINT,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "セグメント区分その他" TEXT(255) COLLATE NOCASE,
    "セグメント区分コード" SMALLINT,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "特徴" LONGTEXT COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "全体対応" LONGTEXT COLLATE NOCASE,
    "調査方法No" LONGTEXT COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_調査実施状況一覧表_1" ON "T_魚類_調査実施状況一覧表_1" ("業務コード", "出力順");

-- Sheet 2: the survey periods (rounds), with the districts surveyed in each
-- (地区番号) and the method rows used (調査方法No).
CREATE TABLE "T_魚類_調査実施状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "時期" TEXT(255) COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "地区番号" LONGTEXT COLLATE NOCASE,
    "調査方法No" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_魚類_調査実施状況一覧表_2" ON "T_魚類_調査実施状況一覧表_2" ("業務コード", "出力順");

-- Sheet 3: the survey methods with their districts and rounds.
CREATE TABLE "T_魚類_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "魚類調査方法" TEXT(255) COLLATE NOCASE,
    "規格" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_魚類_調査実施状況一覧表_3" ON "T_魚類_調査実施状況一覧表_3" ("業務コード", "出力順");

-- 標本管理一覧表 of fish: the project's specimen register with the water
-- system, the district's name and the catalog's names (科名_和名, 科名_学名,
-- 学名) added, a row for each specimen in the register's order.
CREATE TABLE "T_魚類_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "保管番号" TEXT(255) COLLATE NOCASE,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "科名_和名" TEXT(255) COLLATE NOCASE,
    "科名_学名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "採集地の地名" TEXT(255) COLLATE NOCASE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE,
    "個体数" INTEGER,
    "雌" INTEGER,
    "雄" INTEGER,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_標本管理一覧表" ON "T_魚類_標本管理一覧表" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- Fish report sheets: field survey sheet, longitudinal and confirmation lists,
-- migratory runs, kills, stocking places and the fishery sheet.
-- ---------------------------------------------------------------------------

-- 現地調査票, table 1: one row per survey district (ダム湖環境エリア区分: the
-- reservoir area of a dam project's district).
CREATE TABLE "T_魚類_現地調査票1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "地区名" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "総合調査地区" YESNO DEFAULT 0,
    "河床勾配" INTEGER,
    "セグメント区分" TEXT(255) COLLATE NOCASE,
    "セグメント区分その他" TEXT(255) COLLATE NOCASE,
    "セグメント区分コード" SMALLINT,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河川形態その他" TEXT(255) COLLATE NOCASE,
    "河川形態コード" SMALLINT,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_現地調査票1" ON "T_魚類_現地調査票1" ("業務コード", "出力順");

-- 現地調査票, table 3: one row per spot of a round of a district, carrying the
-- round's values (season, dates "yyyy/mm/dd", times of day "HH:MM:SS",
-- weather, remarks) and the spot's conditions with its 29 water-edge values;
-- the dam edition's round row reads the season's code and other text, the
-- air temperature and the wind as well.
CREATE TABLE "T_魚類_現地調査票3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "調査時刻1" TEXT(8) COLLATE NOCASE,
    "調査時刻2" TEXT(8) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "特記事項" LONGTEXT COLLATE NOCASE,
    "水域環境区分" TEXT(255) COLLATE NOCASE,
    "水域環境区分その他" TEXT(255) COLLATE NOCASE,
    "水域環境区分コード" SMALLINT,
    "流速1" DOUBLE,
    "河床材料" TEXT(255) COLLATE NOCASE,
    "礫の状態" TEXT(255) COLLATE NOCASE,
    "礫の状態その他" TEXT(255) COLLATE NOCASE,
    "礫の状態コード" SMALLINT,
    "水深" DOUBLE,
    "水温" DOUBLE,
    "水際の状況101" TEXT(255) COLLATE NOCASE,
    "水際の状況102" TEXT(255) COLLATE NOCASE,
    "水際の状況103" TEXT(255) COLLATE NOCASE,
    "水際の状況104" TEXT(255) COLLATE NOCASE,
    "水際の状況105" TEXT(255) COLLATE NOCASE,
    "水際の状況106" TEXT(255) COLLATE NOCASE,
    "水際の状況107" TEXT(255) COLLATE NOCASE,
    "水際の状況108" TEXT(255) COLLATE NOCASE,
    "水際の状況109" TEXT(255) COLLATE NOCASE,
    "水際の状況110" TEXT(255) COLLATE NOCASE,
    "水際の状況111" TEXT(255) COLLATE NOCASE,
    "水際の状況112" TEXT(255) COLLATE NOCASE,
    "水際の状況113" TEXT(255) COLLATE NOCASE,
    "水際の状況114" TEXT(255) COLLATE NOCASE,
    "水際の状況115" TEXT(255) COLLATE NOCASE,
    "水際の状況116" TEXT(255) COLLATE NOCASE,
    "水際の状況117" TEXT(255) COLLATE NOCASE,
    "水際の状況118" TEXT(255) COLLATE NOCASE,
    "水際の状況119" TEXT(255) COLLATE NOCASE,
    "水際の状況120" TEXT(255) COLLATE NOCASE,
    "水際の状況121" TEXT(255) COLLATE NOCASE,
    "水際の状況122" TEXT(255) COLLATE NOCASE,
    "水際の状況123" TEXT(255) COLLATE NOCASE,
    "水際の状況124" TEXT(255) COLLATE NOCASE,
    "水際の状況125" TEXT(255) COLLATE NOCASE,
    "水際の状況126" TEXT(255) COLLATE NOCASE,
    "水際の状況127" TEXT(255) COLLATE NOCASE,
    "水際の状況128" TEXT(255) COLLATE NOCASE,
    "水際の状況129" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "気温" DOUBLE,
    "風の状況" TEXT(255) COLLATE NOCASE,
    "風の状況その他" TEXT(255) COLLATE NOCASE,
    "風の状況コード" SMALLINT
);
CREATE INDEX "IX_魚類_現地調査票3" ON "T_魚類_現地調査票3" ("業務コード", "出力順");

-- 現地調査票, table 4: one row per method used at a spot, with its gear
-- (capture, six specifications with their numbers), two effort measures and
-- the method's remark.
CREATE TABLE "T_魚類_現地調査票4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "方法ID" INTEGER,
    "魚類調査方法コード" SMALLINT,
    "調査方法" TEXT(255) COLLATE NOCASE,
    "捕獲方法" TEXT(255) COLLATE NOCASE,
    "規格1" TEXT(255) COLLATE NOCASE,
    "規格2" TEXT(255) COLLATE NOCASE,
    "規格3" TEXT(255) COLLATE NOCASE,
    "規格4" TEXT(255) COLLATE NOCASE,
    "規格5" TEXT(255) COLLATE NOCASE,
    "規格6" TEXT(255) COLLATE NOCASE,
    "規格_数1" TEXT(255) COLLATE NOCASE,
    "規格_数2" TEXT(255) COLLATE NOCASE,
    "規格_数3" TEXT(255) COLLATE NOCASE,
    "規格_数4" TEXT(255) COLLATE NOCASE,
    "規格_数5" TEXT(255) COLLATE NOCASE,
    "規格_数6" TEXT(255) COLLATE NOCASE,
    "努力量1" TEXT(255) COLLATE NOCASE,
    "努力量2" TEXT(255) COLLATE NOCASE,
    "努力量_数1" DOUBLE,
    "努力量_数2" DOUBLE,
    "方法_備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_現地調査票4" ON "T_魚類_現地調査票4" ("業務コード", "出力順");

-- 現地調査票, table 5: a row for each species caught by a method; the four
-- marks are Yes/No.
CREATE TABLE "T_魚類_現地調査票5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "方法ID" INTEGER,
    "魚類調査方法コード" SMALLINT,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種" YESNO DEFAULT 0,
    "特定外来生物" YESNO DEFAULT 0,
    "写真" YESNO DEFAULT 0,
    "標本" YESNO DEFAULT 0,
    "個体数" INTEGER,
    "最大長" DOUBLE,
    "最小長" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_現地調査票5" ON "T_魚類_現地調査票5" ("業務コード", "出力順");

-- 縦断確認状況一覧表, table 1: the taxa of the project catalogue, down the
-- sheet (特定種 and 外来種 the category abbreviations, 初めて確認された種 1
-- for a taxon recorded for the first time).
CREATE TABLE "T_魚類_縦断確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "特定種" TEXT(255) COLLATE NOCASE,
    "外来種" TEXT(255) COLLATE NOCASE,
    "初めて確認された種" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_魚類_縦断確認状況一覧表_1" ON "T_魚類_縦断確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the river sections (dam edition: the survey districts) across the
-- sheet; a dam district's area name stands in ダム湖環境エリア区分.
CREATE TABLE "T_魚類_縦断確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "河川環境縦断区分コード" INTEGER,
    "河川環境縦断区分名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE
);
CREATE INDEX "IX_魚類_縦断確認状況一覧表_2" ON "T_魚類_縦断確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順 of table 1) and section with a mark:
-- 今回種 1 confirmed in this survey, 前回種 1 in a previous survey.
CREATE TABLE "T_魚類_縦断確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川環境縦断区分コード" INTEGER,
    "今回種" SMALLINT DEFAULT 0,
    "前回種" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_魚類_縦断確認状況一覧表_3" ON "T_魚類_縦断確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the species counts of each section.
CREATE TABLE "T_魚類_縦断確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川環境縦断区分コード" INTEGER,
    "既往種数" INTEGER DEFAULT 0,
    "今回種数" INTEGER DEFAULT 0,
    "種数合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_縦断確認状況一覧表_4" ON "T_魚類_縦断確認状況一覧表_4" ("業務コード", "横出力順");

-- 回遊性魚類の遡上降河: the upstream and downstream runs of migratory fish.
CREATE TABLE "T_魚類_回遊性魚類の遡上降河" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "種名" TEXT(255) COLLATE NOCASE,
    "遡上時期" TEXT(255) COLLATE NOCASE,
    "遡上時の全長" TEXT(255) COLLATE NOCASE,
    "降河時期" TEXT(255) COLLATE NOCASE,
    "降河時の全長" TEXT(255) COLLATE NOCASE,
    "活動時間帯" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE,
    "文献聞き取り" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_回遊性魚類の遡上降河" ON "T_魚類_回遊性魚類の遡上降河" ("業務コード", "出力順");

-- へい死事例一覧表: the fish-kill cases, with the river's name.
CREATE TABLE "T_魚類_へい死事例一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "発生日" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "市区町村名" TEXT(255) COLLATE NOCASE,
    "場所名" TEXT(255) COLLATE NOCASE,
    "距離1" SINGLE,
    "距離2" SINGLE,
    "へい死魚数" INTEGER,
    "魚種" TEXT(255) COLLATE NOCASE,
    "原因" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_へい死事例一覧表" ON "T_魚類_へい死事例一覧表" ("業務コード", "出力順");

-- 放流場所産卵場所禁漁区間: stocking places, spawning places and closed
-- sections of each species (the three marks Yes/No), with the river's name.
CREATE TABLE "T_魚類_放流場所産卵場所禁漁区間" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "種名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離" SINGLE,
    "放流場所" YESNO DEFAULT 0,
    "産卵場所" YESNO DEFAULT 0,
    "禁漁区間" YESNO DEFAULT 0,
    "文献聞き取り先" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_放流場所産卵場所禁漁区間" ON "T_魚類_放流場所産卵場所禁漁区間" ("業務コード", "出力順");

-- 漁業実態調査票, table 1: one row per cooperative or fishing right
-- (整理番号), with the species of its years shown (each followed by ",").
CREATE TABLE "T_魚類_漁業実態調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整理番号" INTEGER,
    "協同組合名" TEXT(255) COLLATE NOCASE,
    "所在地" TEXT(255) COLLATE NOCASE,
    "代表者名" TEXT(255) COLLATE NOCASE,
    "共同漁場番号" TEXT(255) COLLATE NOCASE,
    "漁業権設定期間1" DATETIME,
    "漁業権設定期間2" DATETIME,
    "設定区間" TEXT(255) COLLATE NOCASE,
    "対象魚介類名" LONGTEXT COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE,
    "文献聞き取り先1" TEXT(255) COLLATE NOCASE,
    "文献聞き取り先2" TEXT(255) COLLATE NOCASE,
    "文献聞き取り先3" TEXT(255) COLLATE NOCASE,
    "文献聞き取り先4" TEXT(255) COLLATE NOCASE,
    "文献聞き取り先5" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_漁業実態調査票_1" ON "T_魚類_漁業実態調査票_1" ("業務コード", "出力順");

-- Table 2: per 整理番号 a row for each species and unit, one amount per year
-- and kind (漁獲量放流量1-5 the first kind's five years oldest first,
-- 6-10 the second's, and so on).
CREATE TABLE "T_魚類_漁業実態調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "魚介類名" TEXT(255) COLLATE NOCASE,
    "単位コード" SMALLINT,
    "単位" TEXT(255) COLLATE NOCASE,
    "単位その他" TEXT(255) COLLATE NOCASE,
    "漁獲量放流量1" DOUBLE,
    "漁獲量放流量2" DOUBLE,
    "漁獲量放流量3" DOUBLE,
    "漁獲量放流量4" DOUBLE,
    "漁獲量放流量5" DOUBLE,
    "漁獲量放流量6" DOUBLE,
    "漁獲量放流量7" DOUBLE,
    "漁獲量放流量8" DOUBLE,
    "漁獲量放流量9" DOUBLE,
    "漁獲量放流量10" DOUBLE,
    "漁獲量放流量11" DOUBLE,
    "漁獲量放流量12" DOUBLE,
    "漁獲量放流量13" DOUBLE,
    "漁獲量放流量14" DOUBLE,
    "漁獲量放流量15" DOUBLE,
    "漁獲量放流量16" DOUBLE,
    "漁獲量放流量17" DOUBLE,
    "漁獲量放流量18" DOUBLE,
    "漁獲量放流量19" DOUBLE,
    "漁獲量放流量20" DOUBLE,
    "種苗産地" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_漁業実態調査票_2" ON "T_魚類_漁業実態調査票_2" ("業務コード", "整理番号", "出力順");

-- The catch rows as the fishery sheet reads them, one cooperative at a time.
CREATE VIEW "Q_魚類_漁業実態調査票_2" AS
SELECT "業務コード", "整理番号", "出力順", "魚介類名", "単位コード", "単位", "単位その他",
       "漁獲量放流量1", "漁獲量放流量2", "漁獲量放流量3", "漁獲量放流量4", "漁獲量放流量5",
       "漁獲量放流量6", "漁獲量放流量7", "漁獲量放流量8", "漁獲量放流量9", "漁獲量放流量10",
       "漁獲量放流量11", "漁獲量放流量12", "漁獲量放流量13", "漁獲量放流量14", "漁獲量放流量15",
       "漁獲量放流量16", "漁獲量放流量17", "漁獲量放流量18", "漁獲量放流量19", "漁獲量放流量20",
       "種苗産地", "備考"
FROM "T_魚類_漁業実態調査票_2";

-- Table 3: the year captions of each 整理番号 (年度1 the oldest of its years).
CREATE TABLE "T_魚類_漁業実態調査票_3" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "年度1" TEXT(255) COLLATE NOCASE,
    "年度2" TEXT(255) COLLATE NOCASE,
    "年度3" TEXT(255) COLLATE NOCASE,
    "年度4" TEXT(255) COLLATE NOCASE,
    "年度5" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_漁業実態調査票_3" ON "T_魚類_漁業実態調査票_3" ("業務コード", "整理番号", "出力順");

-- 確認状況一覧表, table 1: the confirmed taxa of a river-edition project with
-- their individuals in all (総合計) and while moving (移動中等).
CREATE TABLE "T_魚類_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "総合計" INTEGER DEFAULT 0,
    "和名" TEXT(255) COLLATE NOCASE,
    "魚類生活型コード" SMALLINT DEFAULT 0,
    "魚類生活型" TEXT(255) COLLATE NOCASE,
    "移動中等" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_確認状況一覧表_1" ON "T_魚類_確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the columns across (分類 0 season, 1 district, 2 environment
-- class, 3 method), numbered by コード.
CREATE TABLE "T_魚類_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "名称" TEXT(255) COLLATE NOCASE,
    "コード" INTEGER
);
CREATE INDEX "IX_魚類_確認状況一覧表_2" ON "T_魚類_確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: the individuals of a taxon (出力順 of table 1) in a column.
CREATE TABLE "T_魚類_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "コード" INTEGER,
    "個体数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_確認状況一覧表_3" ON "T_魚類_確認状況一覧表_3" ("業務コード", "出力順", "分類", "コード");

-- Table 4: the totals of each column (both editions).
CREATE TABLE "T_魚類_確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "コード" INTEGER,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_確認状況一覧表_4" ON "T_魚類_確認状況一覧表_4" ("業務コード", "出力順");

-- Table 5: the totals of the individuals confirmed while moving (both editions).
CREATE TABLE "T_魚類_確認状況一覧表_5" (
    "業務コード" INTEGER NOT NULL,
    "移動中等の個体数合計" INTEGER DEFAULT 0,
    "移動中等の種数合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_確認状況一覧表_5" ON "T_魚類_確認状況一覧表_5" ("業務コード");

-- 流程分布図 (the longitudinal distribution chart of a river-edition project),
-- table 1: the species of the chart with their life type and catalogue order
-- (順序).
CREATE TABLE "T_魚類_魚類流程分布図_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "魚類生活型コード" SMALLINT,
    "魚類生活型" TEXT(255) COLLATE NOCASE,
    "順序" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_魚類流程分布図_1" ON "T_魚類_魚類流程分布図_1" ("業務コード", "出力順");
CREATE INDEX "IX_魚類_魚類流程分布図_1_順序" ON "T_魚類_魚類流程分布図_1" ("業務コード", "魚類生活型コード", "順序");

-- Table 2: a species found in a district (one row per district and species).
CREATE TABLE "T_魚類_魚類流程分布図_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "種コード" INTEGER
);
CREATE INDEX "IX_魚類_魚類流程分布図_2" ON "T_魚類_魚類流程分布図_2" ("業務コード", "出力順");
CREATE INDEX "IX_魚類_魚類流程分布図_2_地区" ON "T_魚類_魚類流程分布図_2" ("業務コード", "調査地区", "種コード");

-- Table 3: the number of species found in each district.
CREATE TABLE "T_魚類_魚類流程分布図_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_魚類流程分布図_3" ON "T_魚類_魚類流程分布図_3" ("業務コード", "出力順");

-- Table 4: the project's target rivers (河川区分コード 1 a main river of the
-- chart, in 整列番号 order).
CREATE TABLE "T_魚類_魚類流程分布図_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分野コード" SMALLINT,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "流域面積" INTEGER,
    "流路延長" DOUBLE,
    "調査対象河川区間1" DOUBLE,
    "調査対象河川区間2" DOUBLE,
    "河川区分コード" SMALLINT
);
CREATE INDEX "IX_魚類_魚類流程分布図_4" ON "T_魚類_魚類流程分布図_4" ("業務コード", "出力順");

-- Table 5: the river base settings: per river its name, the stretch it
-- covers on the chart's distance axis (km) and the river it joins
-- (合流分派フラグ 0) or branches from, with the bank (1 or 2) of that river.
CREATE TABLE "T_魚類_魚類流程分布図_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "合流先分派元左右岸" SMALLINT,
    "合流先分派元河川コード" INTEGER,
    "合流分派フラグ" SMALLINT,
    "整列番号" INTEGER
);
CREATE INDEX "IX_魚類_魚類流程分布図_5" ON "T_魚類_魚類流程分布図_5" ("業務コード", "出力順");
CREATE INDEX "IX_魚類_魚類流程分布図_5_河川" ON "T_魚類_魚類流程分布図_5" ("業務コード", "河川コード");
CREATE INDEX "IX_魚類_魚類流程分布図_5_合流先" ON "T_魚類_魚類流程分布図_5" ("業務コード", "合流先分派元河川コード");

-- Table 6: the elevation points of the rivers (距離 km, 標高 m).
CREATE TABLE "T_魚類_魚類流程分布図_6" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "距離" DOUBLE,
    "標高" DOUBLE
);
CREATE INDEX "IX_魚類_魚類流程分布図_6" ON "T_魚類_魚類流程分布図_6" ("業務コード", "出力順");
CREATE INDEX "IX_魚類_魚類流程分布図_6_河川" ON "T_魚類_魚類流程分布図_6" ("業務コード", "河川コード", "距離");

-- Table 7: structures and inflowing rivers along the rivers (作図コード of
-- 作図マスタ, 左右岸コード the bank of an opening).
CREATE TABLE "T_魚類_魚類流程分布図_7" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "作図コード" SMALLINT,
    "名称" TEXT(100) COLLATE NOCASE,
    "距離" DOUBLE,
    "左右岸コード" SMALLINT
);
CREATE INDEX "IX_魚類_魚類流程分布図_7" ON "T_魚類_魚類流程分布図_7" ("業務コード", "出力順");
CREATE INDEX "IX_魚類_魚類流程分布図_7_河川" ON "T_魚類_魚類流程分布図_7" ("業務コード", "河川コード", "距離");

-- Table 8: the survey districts with their river, label, distance along
-- their river (km), river form and riverbed gradient (1/n).
CREATE TABLE "T_魚類_魚類流程分布図_8" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "全体調査地区" INTEGER,
    "河川コード" INTEGER,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "河川形態" TEXT(255) COLLATE NOCASE,
    "河床勾配" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_魚類流程分布図_8" ON "T_魚類_魚類流程分布図_8" ("業務コード", "出力順");
CREATE INDEX "IX_魚類_魚類流程分布図_8_河川" ON "T_魚類_魚類流程分布図_8" ("業務コード", "河川コード", "距離1");

-- ---------------------------------------------------------------------------
-- Summary lists of the project: the confirmed-species catalogue, the
-- multi-year confirmation list and the important-species list.
-- ---------------------------------------------------------------------------

-- 確認種目録: the taxa confirmed in this survey in catalogue order (No the
-- species number, Null for a taxon another row already stands for; 種コード
-- the code at the taxon's own level; 未掲載種 the place of an unlisted
-- taxon's identification document in the project's list, 0 when none).
CREATE TABLE "T_魚類_確認種目録" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "目録階層コード" SMALLINT,
    "種コード" INTEGER,
    "綱名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "重要種区分" SMALLINT,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "外来種区分コード" SMALLINT,
    "外来種区分" TEXT(255) COLLATE NOCASE,
    "未掲載種" INTEGER,
    "初めて確認された種" YESNO DEFAULT 0
);
CREATE INDEX "IX_魚類_確認種目録" ON "T_魚類_確認種目録" ("業務コード", "出力順");

-- Table 2: the numbers of species of the catalogue with each mark (one row).
CREATE TABLE "T_魚類_確認種目録_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "重要種" INTEGER DEFAULT 0,
    "外来種" INTEGER DEFAULT 0,
    "初めて確認された種" INTEGER DEFAULT 0,
    "未掲載種" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_確認種目録_2" ON "T_魚類_確認種目録_2" ("業務コード", "出力順");

-- 経年確認状況一覧表, table 1: every taxon of the project catalogue with "1"
-- in the column of each survey year (previous surveys, then this one)
-- that confirmed it; 種コード repeats 出力順.
CREATE TABLE "T_魚類_経年確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "年度1" TEXT(255) COLLATE NOCASE,
    "年度2" TEXT(255) COLLATE NOCASE,
    "年度3" TEXT(255) COLLATE NOCASE,
    "年度4" TEXT(255) COLLATE NOCASE,
    "年度5" TEXT(255) COLLATE NOCASE,
    "年度6" TEXT(255) COLLATE NOCASE,
    "年度7" TEXT(255) COLLATE NOCASE,
    "年度8" TEXT(255) COLLATE NOCASE,
    "年度9" TEXT(255) COLLATE NOCASE,
    "年度10" TEXT(255) COLLATE NOCASE,
    "年度11" TEXT(255) COLLATE NOCASE,
    "年度12" TEXT(255) COLLATE NOCASE,
    "重要種区分" SMALLINT,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "外来種区分コード" SMALLINT,
    "外来種区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_経年確認状況一覧表_1" ON "T_魚類_経年確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the years of the columns and the species count of each (Null
-- for an unused column).
CREATE TABLE "T_魚類_経年確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" SMALLINT,
    "年度1" INTEGER,
    "年度2" INTEGER,
    "年度3" INTEGER,
    "年度4" INTEGER,
    "年度5" INTEGER,
    "年度6" INTEGER,
    "年度7" INTEGER,
    "年度8" INTEGER,
    "年度9" INTEGER,
    "年度10" INTEGER,
    "年度11" INTEGER,
    "年度12" INTEGER,
    "年度1種数" INTEGER,
    "年度2種数" INTEGER,
    "年度3種数" INTEGER,
    "年度4種数" INTEGER,
    "年度5種数" INTEGER,
    "年度6種数" INTEGER,
    "年度7種数" INTEGER,
    "年度8種数" INTEGER,
    "年度9種数" INTEGER,
    "年度10種数" INTEGER,
    "年度11種数" INTEGER,
    "年度12種数" INTEGER,
    "重要種種数" INTEGER,
    "外来種種数" INTEGER
);
CREATE INDEX "IX_魚類_経年確認状況一覧表_2" ON "T_魚類_経年確認状況一覧表_2" ("業務コード", "出力順");

-- 重要種一覧表: the project's important-species list in its order (出力順 the
-- list's 整列番号, 整列番号 the species number: one per run of rows of one
-- name); 年度n 1 in the column of the previous survey the row names, the
-- current year's column the row's 今回情報.
CREATE TABLE "T_魚類_重要種一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種区分" TEXT(255) COLLATE NOCASE,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "位置" TEXT(255) COLLATE NOCASE,
    "距離" TEXT(255) COLLATE NOCASE,
    "調査者氏名" TEXT(255) COLLATE NOCASE,
    "調査者所属" TEXT(255) COLLATE NOCASE,
    "生息状況" TEXT(255) COLLATE NOCASE,
    "年度1" SMALLINT DEFAULT 0,
    "年度2" SMALLINT DEFAULT 0,
    "年度3" SMALLINT DEFAULT 0,
    "年度4" SMALLINT DEFAULT 0,
    "年度5" SMALLINT DEFAULT 0,
    "年度6" SMALLINT DEFAULT 0,
    "年度7" SMALLINT DEFAULT 0,
    "年度8" SMALLINT DEFAULT 0,
    "年度9" SMALLINT DEFAULT 0,
    "年度10" SMALLINT DEFAULT 0,
    "年度11" SMALLINT DEFAULT 0,
    "年度12" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_魚類_重要種一覧表" ON "T_魚類_重要種一覧表" ("業務コード", "出力順");

-- Table 2: the years of the year columns (0 for an unused one).
CREATE TABLE "T_魚類_重要種一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" SMALLINT,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "年度1" INTEGER DEFAULT 0,
    "年度2" INTEGER DEFAULT 0,
    "年度3" INTEGER DEFAULT 0,
    "年度4" INTEGER DEFAULT 0,
    "年度5" INTEGER DEFAULT 0,
    "年度6" INTEGER DEFAULT 0,
    "年度7" INTEGER DEFAULT 0,
    "年度8" INTEGER DEFAULT 0,
    "年度9" INTEGER DEFAULT 0,
    "年度10" INTEGER DEFAULT 0,
    "年度11" INTEGER DEFAULT 0,
    "年度12" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_重要種一覧表_2" ON "T_魚類_重要種一覧表_2" ("業務コード", "出力順");

-- ---- Confirmation-status lists ----
-- The dam edition's list by district, season and environment class
-- (調査地区別季節別調査対象環境区分別一覧表); its column totals and the
-- totals outside the districts go to T_魚類_確認状況一覧表_4 and _5.
-- Table 1: one row per taxon (出力順; 種コード repeats it).
CREATE TABLE "T_魚類_調査地区別季節別調査対象環境区分別一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "総合計" INTEGER DEFAULT 0,
    "種名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_調査地区別季節別調査対象環境区分別一覧表_1" ON "T_魚類_調査地区別季節別調査対象環境区分別一覧表_1" ("業務コード", "出力順");

-- Table 2: the columns across (分類 0 season, 1 district, 2 environment class,
-- 3 district-round-class cell; 調査箇所 the column's position).
CREATE TABLE "T_魚類_調査地区別季節別調査対象環境区分別一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "名称" TEXT(255) COLLATE NOCASE,
    "調査地区" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "調査箇所" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_調査地区別季節別調査対象環境区分別一覧表_2" ON "T_魚類_調査地区別季節別調査対象環境区分別一覧表_2" ("業務コード", "横出力順");

-- Table 3: the individuals of a taxon (出力順) in a column.
CREATE TABLE "T_魚類_調査地区別季節別調査対象環境区分別一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "調査箇所" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_調査地区別季節別調査対象環境区分別一覧表_3" ON "T_魚類_調査地区別季節別調査対象環境区分別一覧表_3" ("業務コード", "出力順");

-- The river edition's per-district detail list (調査地区別詳細確認状況一覧表):
-- per district its rounds with the largest and smallest length, its
-- environment classes and its methods.
-- Table 1: the taxa with results (出力順; 種コード repeats it).
CREATE TABLE "T_魚類_調査地区別詳細確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "和名" TEXT(255) COLLATE NOCASE,
    "合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_調査地区別詳細確認状況一覧表_1" ON "T_魚類_調査地区別詳細確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the columns (分類 1 district, 2 round, 3 largest and 4 smallest
-- length of a round, 5 environment class, 6 method).
CREATE TABLE "T_魚類_調査地区別詳細確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_調査地区別詳細確認状況一覧表_2" ON "T_魚類_調査地区別詳細確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: a taxon's cell: individuals, or a length in centimetres.
CREATE TABLE "T_魚類_調査地区別詳細確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "個体数" DOUBLE
);
CREATE INDEX "IX_魚類_調査地区別詳細確認状況一覧表_3" ON "T_魚類_調査地区別詳細確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the total and species count of each column (lengths in tenths).
CREATE TABLE "T_魚類_調査地区別詳細確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_調査地区別詳細確認状況一覧表_4" ON "T_魚類_調査地区別詳細確認状況一覧表_4" ("業務コード", "出力順");

-- The dam edition's list by district, season, spot and fishing method
-- (調査地区別季節別箇所別漁法別一覧表).
-- Table 1: the taxa with results (出力順; 種コード repeats it).
CREATE TABLE "T_魚類_調査地区別季節別箇所別漁法別一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "総合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_魚類_調査地区別季節別箇所別漁法別一覧表_1" ON "T_魚類_調査地区別季節別箇所別漁法別一覧表_1" ("業務コード", "出力順");

-- Table 2: the columns (分類 0 district, 1 round, 2 environment class, 3 method,
-- 4 detail cell, 5 largest and 6 smallest length).
CREATE TABLE "T_魚類_調査地区別季節別箇所別漁法別一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "調査箇所" INTEGER DEFAULT 0,
    "漁法" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_調査地区別季節別箇所別漁法別一覧表_2" ON "T_魚類_調査地区別季節別箇所別漁法別一覧表_2" ("業務コード", "横出力順");

-- Table 3: a taxon's cell: individuals, or a length in centimetres.
CREATE TABLE "T_魚類_調査地区別季節別箇所別漁法別一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "調査箇所" INTEGER DEFAULT 0,
    "漁法" INTEGER DEFAULT 0,
    "個体数" DOUBLE
);
CREATE INDEX "IX_魚類_調査地区別季節別箇所別漁法別一覧表_3" ON "T_魚類_調査地区別季節別箇所別漁法別一覧表_3" ("業務コード", "出力順");

-- Fish sheets written by the edit phase with computed columns: field survey
-- sheet 2, the dam edition's lake sheets, the survey items, the important
-- locations and the fishery summary map.
-- ---------------------------------------------------------------------------

-- 現地調査票 sheet 2: one row per district and round, every value as the
-- sheet prints it (dates and distances as ranges, gradient "1/n", codes as
-- words, covers "+" or the value).
CREATE TABLE "T_魚類_現地調査票_2" (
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
CREATE INDEX "IX_魚類_現地調査票_2" ON "T_魚類_現地調査票_2" ("業務コード", "調査地区", "調査回", "出力順");

-- The same for the dam edition (river-type and lake rounds; weather, wind,
-- times "hh:mm" and temperature "n℃").
CREATE TABLE "T_魚類_現地調査票_2_ダム湖" (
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
    "調査年月日" TEXT(255) COLLATE NOCASE,
    "総合調査地区" YESNO DEFAULT 0,
    "ダムサイトからの距離（km）" TEXT(255) COLLATE NOCASE,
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
    "砂泥地" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "風の状況" TEXT(255) COLLATE NOCASE,
    "調査開始時刻" TEXT(255) COLLATE NOCASE,
    "調査終了時刻" TEXT(255) COLLATE NOCASE,
    "気温" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_現地調査票_2_ダム湖" ON "T_魚類_現地調査票_2_ダム湖" ("業務コード", "調査地区", "調査回", "出力順");

-- Dam edition, lake districts, table 1: the districts.
CREATE TABLE "T_魚類_現地調査票1_2（ダム湖）_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE
);
CREATE INDEX "IX_魚類_現地調査票1_2（ダム湖）_1" ON "T_魚類_現地調査票1_2（ダム湖）_1" ("業務コード", "出力順");

-- Table 2: the rounds with their conditions (times "hh:mm:ss").
CREATE TABLE "T_魚類_現地調査票1_2（ダム湖）_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "水深" DOUBLE,
    "透明度" DOUBLE,
    "pH" DOUBLE,
    "河床材料" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(255) COLLATE NOCASE,
    "調査年月日2" TEXT(255) COLLATE NOCASE,
    "調査時刻1" TEXT(255) COLLATE NOCASE,
    "調査時刻2" TEXT(255) COLLATE NOCASE,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "気温" DOUBLE,
    "風の状況" TEXT(255) COLLATE NOCASE,
    "風の状況その他" TEXT(255) COLLATE NOCASE,
    "風の状況コード" SMALLINT,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_魚類_現地調査票1_2（ダム湖）_2" ON "T_魚類_現地調査票1_2（ダム湖）_2" ("業務コード", "出力順");

-- Table 3: the temperature profile of each round.
CREATE TABLE "T_魚類_現地調査票1_2（ダム湖）_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "水深" DOUBLE,
    "水温" DOUBLE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_魚類_現地調査票1_2（ダム湖）_3" ON "T_魚類_現地調査票1_2（ダム湖）_3" ("業務コード", "出力順");

-- Table 4: the methods of each round.
CREATE TABLE "T_魚類_現地調査票1_2（ダム湖）_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "方法ID" INTEGER,
    "魚類調査方法コード" SMALLINT,
    "調査方法" TEXT(255) COLLATE NOCASE,
    "捕獲方法" TEXT(255) COLLATE NOCASE,
    "規格1" TEXT(255) COLLATE NOCASE,
    "規格2" TEXT(255) COLLATE NOCASE,
    "規格3" TEXT(255) COLLATE NOCASE,
    "規格4" TEXT(255) COLLATE NOCASE,
    "規格5" TEXT(255) COLLATE NOCASE,
    "規格6" TEXT(255) COLLATE NOCASE,
    "規格_数1" TEXT(255) COLLATE NOCASE,
    "規格_数2" TEXT(255) COLLATE NOCASE,
    "規格_数3" TEXT(255) COLLATE NOCASE,
    "規格_数4" TEXT(255) COLLATE NOCASE,
    "規格_数5" TEXT(255) COLLATE NOCASE,
    "規格_数6" TEXT(255) COLLATE NOCASE,
    "努力量1" TEXT(255) COLLATE NOCASE,
    "努力量2" TEXT(255) COLLATE NOCASE,
    "努力量_数1" DOUBLE,
    "努力量_数2" DOUBLE,
    "方法_備考" TEXT(255) COLLATE NOCASE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_魚類_現地調査票1_2（ダム湖）_4" ON "T_魚類_現地調査票1_2（ダム湖）_4" ("業務コード", "出力順");

-- Table 5: the catch of each method (the four marks Yes/No).
CREATE TABLE "T_魚類_現地調査票1_2（ダム湖）_5" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "方法ID" INTEGER,
    "魚類調査方法コード" SMALLINT,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種" YESNO DEFAULT 0,
    "特定外来生物" YESNO DEFAULT 0,
    "写真" YESNO DEFAULT 0,
    "標本" YESNO DEFAULT 0,
    "個体数" INTEGER DEFAULT 0,
    "最大長" DOUBLE,
    "最小長" DOUBLE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_現地調査票1_2（ダム湖）_5" ON "T_魚類_現地調査票1_2（ダム湖）_5" ("業務コード", "出力順");

-- Survey-status list 4 (dam edition): one row per item surveyed in a
-- district and round (区分 1 water-area class, 2 method).
CREATE TABLE "T_魚類_調査実施状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "季節" TEXT(255) COLLATE NOCASE,
    "区分" SMALLINT,
    "コード" INTEGER,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_調査実施状況一覧表_4" ON "T_魚類_調査実施状況一覧表_4" ("業務コード", "出力順");

-- Important locations of a dam-edition project (確認日 "yyyy.mm.dd").
CREATE TABLE "T_魚類_重要な位置情報" (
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
CREATE INDEX "IX_魚類_重要な位置情報" ON "T_魚類_重要な位置情報" ("業務コード", "出力順");

-- The fishery summary map of a dam-edition project (the picture's file name).
CREATE TABLE "T_漁業遊漁実態及び主要魚種総括図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_漁業遊漁実態及び主要魚種総括図" ON "T_漁業遊漁実態及び主要魚種総括図" ("業務コード", "出力順");
