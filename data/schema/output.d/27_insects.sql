-- Report tables of the terrestrial insect survey. The aggregation of the
-- group fills them (rows numbered by 出力順 from 1); the report sheets read a
-- project's rows ordered by 出力順.

-- Survey execution list, sheet 1: the survey districts; ダム湖環境エリア区分
-- for the dam edition, 調査方法No the methods used in the district.
CREATE TABLE "T_昆虫_調査実施状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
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
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "特徴" LONGTEXT COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "前回対応" LONGTEXT COLLATE NOCASE,
    "全体対応" LONGTEXT COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_調査実施状況一覧表_1" ON "T_昆虫_調査実施状況一覧表_1" ("業務コード", "出力順");

-- Sheet 2: the survey periods (rounds).
CREATE TABLE "T_昆虫_調査実施状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10) COLLATE NOCASE,
    "調査年月日2" TEXT(10) COLLATE NOCASE,
    "選定根拠" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_調査実施状況一覧表_2" ON "T_昆虫_調査実施状況一覧表_2" ("業務コード", "出力順");

-- Sheet 3: the collection methods.
CREATE TABLE "T_昆虫_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "採集方法" TEXT(255) COLLATE NOCASE,
    "使用機材" TEXT(255) COLLATE NOCASE,
    "規格" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_調査実施状況一覧表_3" ON "T_昆虫_調査実施状況一覧表_3" ("業務コード", "出力順");

-- 標本管理一覧表 of terrestrial insects: the project's specimen register in
-- the order of its 整列番号, with the water system and the district's name added.
CREATE TABLE "T_昆虫_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "保管番号" TEXT(255) COLLATE NOCASE,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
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
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_標本管理一覧表" ON "T_昆虫_標本管理一覧表" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- Summary lists of the project: the confirmed-species catalogue, the
-- multi-year confirmation list and the important-species list.
-- ---------------------------------------------------------------------------

-- 確認種目録: the taxa confirmed in this survey in catalogue order (No the
-- species number, Null for a taxon another row already stands for; 種コード
-- the code at the taxon's own level; 未掲載種 the place of an unlisted
-- taxon's identification document in the project's list, 0 when none).
CREATE TABLE "T_昆虫_確認種目録" (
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
CREATE INDEX "IX_昆虫_確認種目録" ON "T_昆虫_確認種目録" ("業務コード", "出力順");

-- 経年確認状況一覧表, table 1: every taxon of the project catalogue with "1"
-- in the column of each survey year (previous surveys, then this one)
-- that confirmed it; 種コード repeats 出力順.
CREATE TABLE "T_昆虫_経年確認状況一覧表_1" (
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
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "重要種区分" SMALLINT,
    "重要種区分名" TEXT(255) COLLATE NOCASE,
    "外来種区分コード" SMALLINT,
    "外来種区分" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_経年確認状況一覧表_1" ON "T_昆虫_経年確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the years of the columns and the species count of each (Null
-- for an unused column).
CREATE TABLE "T_昆虫_経年確認状況一覧表_2" (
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
CREATE INDEX "IX_昆虫_経年確認状況一覧表_2" ON "T_昆虫_経年確認状況一覧表_2" ("業務コード", "出力順");

-- 重要種一覧表: the project's important-species list in its order (出力順 the
-- list's 整列番号, 整列番号 the species number: one per run of rows of one
-- name); 年度n 1 in the column of the previous survey the row names, the
-- current year's column the row's 今回情報. 位置 the bank.
CREATE TABLE "T_昆虫_重要種一覧表" (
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
CREATE INDEX "IX_昆虫_重要種一覧表" ON "T_昆虫_重要種一覧表" ("業務コード", "出力順");

-- Table 2: the years of the year columns (0 for an unused one).
CREATE TABLE "T_昆虫_重要種一覧表_2" (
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
CREATE INDEX "IX_昆虫_重要種一覧表_2" ON "T_昆虫_重要種一覧表_2" ("業務コード", "出力順");

-- ---- Confirmation-status lists ----
-- 確認状況一覧表: individuals per round, district and district in a round;
-- the collection methods a taxon was caught by marked "○".
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_昆虫_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "和名" TEXT(255) COLLATE NOCASE,
    "移動中等" INTEGER DEFAULT 0,
    "目名" TEXT(255) COLLATE NOCASE,
    "任意" TEXT(50) COLLATE NOCASE,
    "ライト" TEXT(50) COLLATE NOCASE,
    "ピットフォール" TEXT(50) COLLATE NOCASE,
    "目撃" TEXT(50) COLLATE NOCASE,
    "その他" TEXT(50) COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_確認状況一覧表_1" ON "T_昆虫_確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_昆虫_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_確認状況一覧表_2" ON "T_昆虫_確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_昆虫_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_昆虫_確認状況一覧表_3" ON "T_昆虫_確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the species counted in each column (出力順 the column).
CREATE TABLE "T_昆虫_確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_昆虫_確認状況一覧表_4" ON "T_昆虫_確認状況一覧表_4" ("業務コード", "出力順");

-- Table 5: the project's row of totals outside the districts.
CREATE TABLE "T_昆虫_確認状況一覧表_5" (
    "業務コード" INTEGER NOT NULL,
    "移動中等の種数合計" INTEGER DEFAULT 0,
    "調査方法の種数合計1" INTEGER DEFAULT 0,
    "調査方法の種数合計2" INTEGER DEFAULT 0,
    "調査方法の種数合計3" INTEGER DEFAULT 0,
    "調査方法の種数合計4" INTEGER DEFAULT 0,
    "調査方法の種数合計5" INTEGER DEFAULT 0
);
CREATE INDEX "IX_昆虫_確認状況一覧表_5" ON "T_昆虫_確認状況一覧表_5" ("業務コード");

-- ---------------------------------------------------------------------------
-- Field survey sheets of insects (sheet copies; sheet 3 and the computed
-- sheet 2 are another block). The districts carry the bank sides as the
-- sheet names them, the 72 land-state fields and the 18 survey environments.
-- ---------------------------------------------------------------------------

-- Field survey sheet, table 1: the districts (堤外横断施設2 stays Null: the
-- district keeps one crossing facility).
CREATE TABLE "T_昆虫_現地調査票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "ダム湖環境エリア区分" TEXT(255) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "総合調査地区" SMALLINT,
    "河床勾配" INTEGER,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "高水護岸の有無1" SMALLINT,
    "高水植生の有無1" SMALLINT,
    "高水植生1" TEXT(255) COLLATE NOCASE,
    "低水護岸の有無1" SMALLINT,
    "低水植生の有無1" SMALLINT,
    "低水植生1" TEXT(255) COLLATE NOCASE,
    "高水護岸の有無2" SMALLINT,
    "高水植生の有無2" SMALLINT,
    "高水植生2" TEXT(255) COLLATE NOCASE,
    "低水護岸の有無2" SMALLINT,
    "低水植生の有無2" SMALLINT,
    "低水植生2" TEXT(255) COLLATE NOCASE,
    "堤外池の有無" SMALLINT,
    "堤外池の面積" INTEGER,
    "堤外ワンドの有無" SMALLINT,
    "堤外ワンドの面積" INTEGER,
    "堤外湧水の有無" SMALLINT,
    "堤外湧水の面積" INTEGER,
    "堤外河原の有無" SMALLINT,
    "堤外池の有無2" SMALLINT,
    "堤外池の面積2" INTEGER,
    "堤外ワンドの有無2" SMALLINT,
    "堤外ワンドの面積2" INTEGER,
    "堤外湧水の有無2" SMALLINT,
    "堤外湧水の面積2" INTEGER,
    "堤外河原の有無2" SMALLINT,
    "堤外中州の有無" SMALLINT,
    "堤外横断施設の有無" SMALLINT,
    "堤外横断施設1" TEXT(255) COLLATE NOCASE,
    "堤外横断施設2" TEXT(255) COLLATE NOCASE,
    "堤外地の状況101" TEXT(3) COLLATE NOCASE,
    "堤外地の状況102" TEXT(3) COLLATE NOCASE,
    "堤外地の状況103" TEXT(3) COLLATE NOCASE,
    "堤外地の状況104" TEXT(3) COLLATE NOCASE,
    "堤外地の状況105" TEXT(3) COLLATE NOCASE,
    "堤外地の状況106" TEXT(3) COLLATE NOCASE,
    "堤外地の状況107" TEXT(3) COLLATE NOCASE,
    "堤外地の状況108" TEXT(3) COLLATE NOCASE,
    "堤外地の状況109" TEXT(3) COLLATE NOCASE,
    "堤外地の状況110" TEXT(3) COLLATE NOCASE,
    "堤外地の状況111" TEXT(3) COLLATE NOCASE,
    "堤外地の状況112" TEXT(3) COLLATE NOCASE,
    "堤外地の状況113" TEXT(3) COLLATE NOCASE,
    "堤外地の状況114" TEXT(3) COLLATE NOCASE,
    "堤外地の状況115" TEXT(3) COLLATE NOCASE,
    "堤外地の状況116" TEXT(3) COLLATE NOCASE,
    "堤外地の状況117" TEXT(3) COLLATE NOCASE,
    "堤外地の状況118" TEXT(3) COLLATE NOCASE,
    "堤外地の状況201" TEXT(3) COLLATE NOCASE,
    "堤外地の状況202" TEXT(3) COLLATE NOCASE,
    "堤外地の状況203" TEXT(3) COLLATE NOCASE,
    "堤外地の状況204" TEXT(3) COLLATE NOCASE,
    "堤外地の状況205" TEXT(3) COLLATE NOCASE,
    "堤外地の状況206" TEXT(3) COLLATE NOCASE,
    "堤外地の状況207" TEXT(3) COLLATE NOCASE,
    "堤外地の状況208" TEXT(3) COLLATE NOCASE,
    "堤外地の状況209" TEXT(3) COLLATE NOCASE,
    "堤外地の状況210" TEXT(3) COLLATE NOCASE,
    "堤外地の状況211" TEXT(3) COLLATE NOCASE,
    "堤外地の状況212" TEXT(3) COLLATE NOCASE,
    "堤外地の状況213" TEXT(3) COLLATE NOCASE,
    "堤外地の状況214" TEXT(3) COLLATE NOCASE,
    "堤外地の状況215" TEXT(3) COLLATE NOCASE,
    "堤外地の状況216" TEXT(3) COLLATE NOCASE,
    "堤外地の状況217" TEXT(3) COLLATE NOCASE,
    "堤外地の状況218" TEXT(3) COLLATE NOCASE,
    "堤内地の状況101" TEXT(3) COLLATE NOCASE,
    "堤内地の状況102" TEXT(3) COLLATE NOCASE,
    "堤内地の状況103" TEXT(3) COLLATE NOCASE,
    "堤内地の状況104" TEXT(3) COLLATE NOCASE,
    "堤内地の状況105" TEXT(3) COLLATE NOCASE,
    "堤内地の状況106" TEXT(3) COLLATE NOCASE,
    "堤内地の状況107" TEXT(3) COLLATE NOCASE,
    "堤内地の状況108" TEXT(3) COLLATE NOCASE,
    "堤内地の状況109" TEXT(3) COLLATE NOCASE,
    "堤内地の状況110" TEXT(3) COLLATE NOCASE,
    "堤内地の状況111" TEXT(3) COLLATE NOCASE,
    "堤内地の状況112" TEXT(3) COLLATE NOCASE,
    "堤内地の状況113" TEXT(3) COLLATE NOCASE,
    "堤内地の状況114" TEXT(3) COLLATE NOCASE,
    "堤内地の状況115" TEXT(3) COLLATE NOCASE,
    "堤内地の状況116" TEXT(3) COLLATE NOCASE,
    "堤内地の状況117" TEXT(3) COLLATE NOCASE,
    "堤内地の状況118" TEXT(3) COLLATE NOCASE,
    "堤内地の状況201" TEXT(3) COLLATE NOCASE,
    "堤内地の状況202" TEXT(3) COLLATE NOCASE,
    "堤内地の状況203" TEXT(3) COLLATE NOCASE,
    "堤内地の状況204" TEXT(3) COLLATE NOCASE,
    "堤内地の状況205" TEXT(3) COLLATE NOCASE,
    "堤内地の状況206" TEXT(3) COLLATE NOCASE,
    "堤内地の状況207" TEXT(3) COLLATE NOCASE,
    "堤内地の状況208" TEXT(3) COLLATE NOCASE,
    "堤内地の状況209" TEXT(3) COLLATE NOCASE,
    "堤内地の状況210" TEXT(3) COLLATE NOCASE,
    "堤内地の状況211" TEXT(3) COLLATE NOCASE,
    "堤内地の状況212" TEXT(3) COLLATE NOCASE,
    "堤内地の状況213" TEXT(3) COLLATE NOCASE,
    "堤内地の状況214" TEXT(3) COLLATE NOCASE,
    "堤内地の状況215" TEXT(3) COLLATE NOCASE,
    "堤内地の状況216" TEXT(3) COLLATE NOCASE,
    "堤内地の状況217" TEXT(3) COLLATE NOCASE,
    "堤内地の状況218" TEXT(3) COLLATE NOCASE,
    "調査環境1" TEXT(3) COLLATE NOCASE,
    "調査環境2" TEXT(3) COLLATE NOCASE,
    "調査環境3" TEXT(3) COLLATE NOCASE,
    "調査環境4" TEXT(3) COLLATE NOCASE,
    "調査環境5" TEXT(3) COLLATE NOCASE,
    "調査環境6" TEXT(3) COLLATE NOCASE,
    "調査環境7" TEXT(3) COLLATE NOCASE,
    "調査環境8" TEXT(3) COLLATE NOCASE,
    "調査環境9" TEXT(3) COLLATE NOCASE,
    "調査環境10" TEXT(3) COLLATE NOCASE,
    "調査環境11" TEXT(3) COLLATE NOCASE,
    "調査環境12" TEXT(3) COLLATE NOCASE,
    "調査環境13" TEXT(3) COLLATE NOCASE,
    "調査環境14" TEXT(3) COLLATE NOCASE,
    "調査環境15" TEXT(3) COLLATE NOCASE,
    "調査環境16" TEXT(3) COLLATE NOCASE,
    "調査環境17" TEXT(3) COLLATE NOCASE,
    "調査環境18" TEXT(3) COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_現地調査票_1" ON "T_昆虫_現地調査票_1" ("業務コード", "出力順");

-- Table 2: the rounds of a district, weather and wind by name.
CREATE TABLE "T_昆虫_現地調査票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節" TEXT(255) COLLATE NOCASE,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255) COLLATE NOCASE,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "天候" TEXT(255) COLLATE NOCASE,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255) COLLATE NOCASE,
    "風の状況" TEXT(255) COLLATE NOCASE,
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(255) COLLATE NOCASE,
    "気温" DOUBLE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_現地調査票_2" ON "T_昆虫_現地調査票_2" ("業務コード", "出力順");


-- ---------------------------------------------------------------------------
-- Identification result records (同定結果記録票): _1 one row per sheet (a
-- district in a round, 出力順 the sheet number), _2 one per column of a sheet,
-- _3 one per taxon row of a sheet, _4 one per cell with a count above 0.
-- ---------------------------------------------------------------------------

-- Sheets: 出力順 the sheet number.
CREATE TABLE "T_昆虫_同定結果記録票_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "調査回" INTEGER,
    "調査年月日" TEXT(255),
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_同定結果記録票_1" ON "T_昆虫_同定結果記録票_1" ("業務コード", "出力順");

-- Columns of a sheet: 整理番号 the sheet, 出力順 the column.
CREATE TABLE "T_昆虫_同定結果記録票_2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整理番号" INTEGER,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集方法コード" INTEGER,
    "採集方法" TEXT(10),
    "群落コード" INTEGER,
    "設置環境" TEXT(255)
);
CREATE INDEX "IX_昆虫_同定結果記録票_2" ON "T_昆虫_同定結果記録票_2" ("業務コード", "出力順");

-- Taxon rows of a sheet: 整理番号 the sheet, 出力順 the row.
CREATE TABLE "T_昆虫_同定結果記録票_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整理番号" INTEGER,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "No" TEXT(20),
    "目名" TEXT(255),
    "科名" TEXT(255),
    "種名" TEXT(255),
    "個体数" INTEGER,
    "重要種区分" TEXT(255),
    "重要種区分名" TEXT(255),
    "外来種区分コード" INTEGER,
    "外来種区分" TEXT(255),
    "初めて確認された種" YESNO DEFAULT 0,
    "未掲載種" INTEGER,
    "備考" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_同定結果記録票_3" ON "T_昆虫_同定結果記録票_3" ("業務コード", "出力順");

-- Cells: the taxon row (整理番号, 出力順 of _3) and the column (整理番号,
-- 採集方法コード, 群落コード of _2) with its count.
CREATE TABLE "T_昆虫_同定結果記録票_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整理番号" INTEGER,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集方法コード" INTEGER,
    "群落コード" INTEGER,
    "個体数" INTEGER
);
CREATE INDEX "IX_昆虫_同定結果記録票_4" ON "T_昆虫_同定結果記録票_4" ("業務コード", "出力順");


-- ---------------------------------------------------------------------------
-- Field survey sheets: sheet 3 one row per collection of a round (出力順 in
-- 採集番号 order), sheet 2 one row per district and round with the survey
-- conditions (river and dam forms).
-- ---------------------------------------------------------------------------

CREATE TABLE "T_昆虫_現地調査票_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "採集番号" INTEGER,
    "採集方法コード" INTEGER,
    "採集方法" TEXT(255),
    "箇所番号" INTEGER,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "調査時刻1" DATETIME,
    "調査時刻2" DATETIME,
    "状況備考" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_昆虫_現地調査票_3" ON "T_昆虫_現地調査票_3" ("業務コード", "出力順");

CREATE TABLE "T_昆虫_現地調査票2" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255),
    "地方整備局等名" TEXT(255),
    "事務所等名" TEXT(255),
    "水系名" TEXT(255),
    "河川名" TEXT(255),
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "調査年月日" TEXT(255),
    "総合調査地区" TEXT(10),
    "距 離" TEXT(255),
    "河床勾配" TEXT(255)
);
CREATE INDEX "IX_昆虫_現地調査票2" ON "T_昆虫_現地調査票2" ("業務コード", "出力順");

CREATE TABLE "T_昆虫_現地調査票2_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "KNo" TEXT(255),
    "地方整備局等名" TEXT(255),
    "事務所等名" TEXT(255),
    "水系名" TEXT(255),
    "ダム名" TEXT(255),
    "調査年度" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "調査年月日" TEXT(255),
    "天候" TEXT(255),
    "風の状況" TEXT(255),
    "気温" TEXT(50)
);
CREATE INDEX "IX_昆虫_現地調査票2_ダム湖" ON "T_昆虫_現地調査票2_ダム湖" ("業務コード", "出力順");

-- Important locations of a dam-edition project (確認日 "yyyy.mm.dd", Null
-- when the location has no date).
CREATE TABLE "T_昆虫_重要な位置情報" (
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
CREATE INDEX "IX_昆虫_重要な位置情報" ON "T_昆虫_重要な位置情報" ("業務コード", "出力順");
