-- Input-database tables of the survey data that the change tracking, the
-- deletion cascades and the record keys work on. Each table carries its key
-- columns and the columns the shared services read or write; the entry forms
-- of each survey group add their own columns to these tables.
--
-- Keys: 業務コード is the project; 調査地区, 調査回, 箇所番号 and 採集番号 name
-- the survey unit; method and result rows hang off a survey-setting row
-- through 調査設定ID, which the database numbers and never reuses.

-- ======================================================================
-- Previous-survey catalogues (registry class 0)
-- ======================================================================

-- Previous-survey catalogue entries of a project (river edition); カタログコード is given by the database and never reused.
CREATE TABLE "T_前回調査" (
    "カタログコード" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "業務名" TEXT(255)
);
CREATE INDEX "IX_前回調査_業務コード" ON "T_前回調査" ("業務コード");

-- Species records of a previous-survey catalogue entry (river edition), tied to the project through カタログコード;
-- 入力順1 identifies a stored row (the name check and the entry form key rows by it) and is never reused.
CREATE TABLE "T_前回調査データ" (
    "カタログコード" INTEGER NOT NULL,
    "区間ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "IX_前回調査データ_カタログコード" ON "T_前回調査データ" ("カタログコード");
CREATE INDEX "IX_前回調査データ_区間ID" ON "T_前回調査データ" ("区間ID");

-- Previous-survey catalogue entries of a project (dam edition); カタログコード is given by the database and never reused.
CREATE TABLE "T_前回調査_ダム湖" (
    "カタログコード" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "業務名" TEXT(255)
);
CREATE INDEX "IX_前回調査_ダム湖_業務コード" ON "T_前回調査_ダム湖" ("業務コード");

-- Species records of a previous-survey catalogue entry (dam edition), as the river table.
CREATE TABLE "T_前回調査データ_ダム湖" (
    "カタログコード" INTEGER NOT NULL,
    "区間ID" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "IX_前回調査データ_ダム湖_カタログコード" ON "T_前回調査データ_ダム湖" ("カタログコード");
CREATE INDEX "IX_前回調査データ_ダム湖_区間ID" ON "T_前回調査データ_ダム湖" ("区間ID");

-- ======================================================================
-- Initial settings of a project
-- ======================================================================

-- Target rivers of a project in list order; 河川コード holds the river index.
CREATE TABLE "T_調査対象河川流域" (
    "業務コード" INTEGER NOT NULL,
    "分野コード" SMALLINT,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "流域面積" INTEGER,
    "流路延長" DOUBLE,
    "調査対象河川区間1" SINGLE,
    "調査対象河川区間2" SINGLE,
    "河川区分コード" SMALLINT
);
CREATE INDEX "IX_調査対象河川流域_業務コード_整列番号" ON "T_調査対象河川流域" ("業務コード", "整列番号");

-- River-environment sections of a project; 区分コード is given by the database and never reused.
CREATE TABLE "T_区間設定" (
    "区分コード" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "河川コード" INTEGER,
    "整列番号" INTEGER,
    "距離1" DOUBLE DEFAULT 10000,
    "距離2" DOUBLE DEFAULT 10000,
    "環境区分" TEXT(255)
);
CREATE INDEX "IX_区間設定_業務コード_河川コード" ON "T_区間設定" ("業務コード", "河川コード");

-- Survey staff of a project in list order.
CREATE TABLE "T_調査担当者" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "氏名" TEXT(255),
    "所属" TEXT(255)
);
CREATE INDEX "IX_調査担当者_業務コード" ON "T_調査担当者" ("業務コード");

-- Advisers of a project in list order.
CREATE TABLE "T_アドバイザー情報" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "氏名" TEXT(255),
    "所属" TEXT(255),
    "専門分野" TEXT(255)
);
CREATE INDEX "IX_アドバイザー情報_業務コード" ON "T_アドバイザー情報" ("業務コード");

-- Fishing methods and gear planned for a fish project, in list order;
-- 整列番号 (1, 2, ... within the project) identifies a row.
CREATE TABLE "T_魚類方法" (
    "業務コード" INTEGER NOT NULL,
    "魚類調査方法コード" INTEGER,
    "規格" TEXT(255),
    "特記事項" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255),
    "整列番号" INTEGER
);
CREATE INDEX "IX_魚類方法_業務コード" ON "T_魚類方法" ("業務コード");

-- Collection methods planned for a benthic-animal project, in list order.
CREATE TABLE "T_底生調査方法" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER
);
CREATE INDEX "IX_底生調査方法_業務コード" ON "T_底生調査方法" ("業務コード");

-- Sampling methods planned for a plankton project, in list order.
CREATE TABLE "T_プランクトン調査手法" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER
);
CREATE INDEX "IX_プランクトン調査手法_業務コード" ON "T_プランクトン調査手法" ("業務コード");

-- Methods and equipment of an amphibian, reptile and mammal project, in list
-- order; 整列番号 (1, 2, ... within the project) identifies a row. 地区番号 and
-- 調査回 are free texts naming the districts and rounds a row applies to.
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

-- Collection methods and equipment of a terrestrial-insect project, in list
-- order; 整列番号 identifies a row, 採集方法コード is a code of 採集方法マスタ.
CREATE TABLE "T_昆虫調査方法規格" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "採集方法コード" INTEGER,
    "使用機材" TEXT(255),
    "規格" TEXT(255),
    "地区番号" TEXT(255),
    "調査回" TEXT(255),
    "特記事項" TEXT(255)
);
CREATE INDEX "IX_昆虫調査方法規格_業務コード" ON "T_昆虫調査方法規格" ("業務コード");

-- Census equipment of a bird project.
CREATE TABLE "T_鳥類使用調査機器一覧" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_鳥類使用調査機器一覧_業務コード" ON "T_鳥類使用調査機器一覧" ("業務コード");

-- ======================================================================
-- Pre-survey sheets
-- ======================================================================

-- Upstream and downstream migration entries of a fish project, one species per row;
-- 遡上降河ID identifies a stored entry for the sheet's updates and row deletes.
CREATE TABLE "T_回遊性魚類の遡上降河" (
    "遡上降河ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "遡上時期" TEXT(255),
    "遡上時の全長" TEXT(255),
    "降河時期" TEXT(255),
    "降河時の全長" TEXT(255),
    "活動時間帯" TEXT(255),
    "備考" TEXT(255),
    "文献聞き取り" TEXT(255)
);
CREATE INDEX "IX_回遊性魚類の遡上降河_業務コード_整列番号" ON "T_回遊性魚類の遡上降河" ("業務コード", "整列番号");

-- Fish-kill cases of a project (the fish kind is free text, not checked against the catalogue);
-- 事例ID identifies a stored case, so a row delete removes that case alone.
CREATE TABLE "T_魚類へい死一覧表" (
    "事例ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "発生日" TEXT(255),
    "河川コード" INTEGER,
    "市区町村名" TEXT(255),
    "場所名" TEXT(255),
    "距離1" SINGLE,
    "距離2" SINGLE,
    "へい死魚数" SMALLINT,
    "魚種" TEXT(255),
    "原因" TEXT(255)
);
CREATE INDEX "IX_魚類へい死一覧表_業務コード" ON "T_魚類へい死一覧表" ("業務コード");

-- Yearly catch and stocking figures per fishery-survey entry (整理番号) and species; 魚介類名 holds the species name.
CREATE TABLE "T_漁業実態調査整理2" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "魚介類名" TEXT(255),
    "入力順1" INTEGER,
    "整列番号" INTEGER,
    "年度" INTEGER,
    "漁獲量" DOUBLE,
    "卵放流" DOUBLE,
    "稚魚放流" DOUBLE,
    "成魚放流" DOUBLE,
    "単位1" INTEGER,
    "単位2" INTEGER,
    "単位3" INTEGER,
    "単位4" INTEGER,
    "その他1" TEXT(255),
    "その他2" TEXT(255),
    "その他3" TEXT(255),
    "その他4" TEXT(255),
    "種苗産地" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_漁業実態調査整理2_業務コード_整理番号" ON "T_漁業実態調査整理2" ("業務コード", "整理番号");
-- A yearly row is identified by its cooperative and its 整列番号 within it.
CREATE UNIQUE INDEX "UX_漁業実態調査整理2_業務コード_整理番号_整列番号" ON "T_漁業実態調査整理2" ("業務コード", "整理番号", "整列番号");

-- Fishery cooperatives of a project with their fishing rights and the sources of five kinds of information, numbered by 整理番号 in sheet order.
CREATE TABLE "T_漁業実態調査整理1" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER NOT NULL,
    "協同組合名" TEXT(255),
    "所在地" TEXT(255),
    "代表者名" TEXT(255),
    "共同漁場番号" TEXT(255),
    "漁業権設定期間1" DATETIME,
    "漁業権設定期間2" DATETIME,
    "設定区間" TEXT(255),
    "特記事項" MEMO,
    "文献聞き取り先1" TEXT(255),
    "文献聞き取り先2" TEXT(255),
    "文献聞き取り先3" TEXT(255),
    "文献聞き取り先4" TEXT(255),
    "文献聞き取り先5" TEXT(255),
    PRIMARY KEY ("業務コード", "整理番号")
);

-- Literature summaries of a project in list order.
CREATE TABLE "T_文献概要記録票" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER
);
CREATE INDEX "IX_文献概要記録票_業務コード" ON "T_文献概要記録票" ("業務コード");

-- Advice and interview records of a project in list order.
CREATE TABLE "T_指導助言聞き取り" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER
);
CREATE INDEX "IX_指導助言聞き取り_業務コード" ON "T_指導助言聞き取り" ("業務コード");

-- Hunting and bird-protection areas of a project. 狩猟ID numbers a row for
-- the list's saves and row deletes; 鳥類保護区分コード is the class's code
-- (the master's codes run 0, 1, 2 … in list order).
CREATE TABLE "T_鳥類狩猟" (
    "狩猟ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "名称" TEXT(255),
    "所在地" TEXT(255),
    "鳥類保護区分コード" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "存続期間" TEXT(255),
    "備考" TEXT(255)
);
CREATE INDEX "IX_鳥類狩猟_業務コード" ON "T_鳥類狩猟" ("業務コード");

-- Stocking places, spawning places and closed sections of a fish project, one species per row; the catalogue codes are filled by the species-name check.
-- 放流産卵ID identifies a stored entry for the sheet's updates and row deletes.
CREATE TABLE "T_魚類放流産卵場所禁漁区間" (
    "放流産卵ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
    "距離" SINGLE,
    "放流場所" YESNO NOT NULL DEFAULT 0,
    "産卵場所" YESNO NOT NULL DEFAULT 0,
    "禁漁区間" YESNO NOT NULL DEFAULT 0,
    "文献聞き取り先" TEXT(255),
    "備考" TEXT(255),
    "入力順1" INTEGER
);
CREATE INDEX "IX_魚類放流産卵場所禁漁区間_業務コード_種名" ON "T_魚類放流産卵場所禁漁区間" ("業務コード", "種名");

-- Location-map picture of the hunting and protection areas (one row per project).
CREATE TABLE "T_鳥類狩猟位置図" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_鳥類狩猟位置図_業務コード" ON "T_鳥類狩猟位置図" ("業務コード");

-- Summary-map picture of the fishery, angling and main fish species (one row per project).
CREATE TABLE "T_漁業遊漁実態及び主要魚種総括図" (
    "業務コード" INTEGER NOT NULL,
    "ファイル名" TEXT(25)
);
CREATE INDEX "IX_漁業遊漁実態及び主要魚種総括図_業務コード" ON "T_漁業遊漁実態及び主要魚種総括図" ("業務コード");

-- ======================================================================
-- Field-survey data
-- ======================================================================

-- Fish survey districts of a project.
CREATE TABLE "T_魚類調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "河川環境縦断区分" INTEGER,
    "河川コード" INTEGER,
    "地区番号" TEXT(50),
    "地区名" TEXT(50),
    "総合調査地区" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "河床勾配" INTEGER,
    "セグメント区分コード" SMALLINT,
    "セグメント区分その他" TEXT(20),
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
    "河川形態コード" SMALLINT,
    "河川形態その他" TEXT(20),
    "選定根拠" MEMO,
    "特徴" MEMO,
    "前回対応" MEMO,
    "全体対応" MEMO,
    "Flag" INTEGER,
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Rounds of the river-type fish districts.
CREATE TABLE "T_魚類調査回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "季節コード" SMALLINT,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Spots of a fish round; GISリンクキー is drawn when the row is added.
CREATE TABLE "T_魚類調査箇所" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "河床材料コード" SMALLINT,
    "水深" DOUBLE,
    "水域環境区分コード" SMALLINT,
    "水域環境区分その他" TEXT(255),
    "礫の状態コード" SMALLINT,
    "礫の状態その他" TEXT(255),
    "水温" DOUBLE,
    "流速1" DOUBLE,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "特記事項" MEMO,
    "水際の状況101" TEXT(255),
    "水際の状況102" TEXT(255),
    "水際の状況103" TEXT(255),
    "水際の状況104" TEXT(255),
    "水際の状況105" TEXT(255),
    "水際の状況106" TEXT(255),
    "水際の状況107" TEXT(255),
    "水際の状況108" TEXT(255),
    "水際の状況109" TEXT(255),
    "水際の状況110" TEXT(255),
    "水際の状況111" TEXT(255),
    "水際の状況112" TEXT(255),
    "水際の状況113" TEXT(255),
    "水際の状況114" TEXT(255),
    "水際の状況115" TEXT(255),
    "水際の状況116" TEXT(255),
    "水際の状況117" TEXT(255),
    "水際の状況118" TEXT(255),
    "水際の状況119" TEXT(255),
    "水際の状況120" TEXT(255),
    "水際の状況121" TEXT(255),
    "水際の状況122" TEXT(255),
    "水際の状況123" TEXT(255),
    "水際の状況124" TEXT(255),
    "水際の状況125" TEXT(255),
    "水際の状況126" TEXT(255),
    "水際の状況127" TEXT(255),
    "水際の状況128" TEXT(255),
    "水際の状況129" TEXT(255),
    "気温" DOUBLE,
    "風の状況コード" INTEGER,
    "風の状況その他" TEXT(255),
    PRIMARY KEY ("業務コード", "調査地区", "調査回", "箇所番号")
);

-- Fish survey-setting rows: one per spot, numbered by the database; method and result rows point at 調査設定ID.
CREATE TABLE "T_魚類調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL
);
CREATE INDEX "IX_魚類調査設定_業務コード_調査地区_調査回_箇所番号" ON "T_魚類調査設定" ("業務コード", "調査地区", "調査回", "箇所番号");

-- Fishing methods used at a survey setting (river-type districts): the gear or method, a free
-- description of the capture, up to six gear specifications and two effort measures (name and value).
CREATE TABLE "T_魚類調査方法" (
    "方法ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "調査設定ID" INTEGER NOT NULL,
    "魚類調査方法コード" SMALLINT,
    "捕獲方法" TEXT(255),
    "整列番号" SMALLINT,
    "規格1" TEXT(255),
    "規格2" TEXT(255),
    "規格3" TEXT(255),
    "規格4" TEXT(255),
    "規格5" TEXT(255),
    "規格6" TEXT(255),
    "規格_数1" TEXT(255),
    "規格_数2" TEXT(255),
    "規格_数3" DOUBLE,
    "規格_数4" DOUBLE,
    "規格_数5" DOUBLE,
    "規格_数6" DOUBLE,
    "努力量1" TEXT(255),
    "努力量2" TEXT(255),
    "努力量_数1" DOUBLE,
    "努力量_数2" DOUBLE,
    "備考" TEXT(255)
);
CREATE INDEX "IX_魚類調査方法_調査設定ID" ON "T_魚類調査方法" ("調査設定ID");

-- Fish species records of a survey setting and method (river-type districts).
-- 入力順1 is the row's own number, drawn by the database when the row is added
-- and never given again; 入力順2 is the row's place in the entry grid;
-- 重要種No and 外来種No are numbered by the aggregation.
CREATE TABLE "T_魚類調査結果" (
    "調査設定ID" INTEGER NOT NULL,
    "方法ID" INTEGER,
    "種名" TEXT(255),
    "魚類生活型コード" SMALLINT,
    "個体数" INTEGER,
    "最大長" DOUBLE,
    "最小長" DOUBLE,
    "写真" YESNO NOT NULL DEFAULT 0,
    "標本" YESNO NOT NULL DEFAULT 0,
    "目視観察" YESNO NOT NULL DEFAULT 0,
    "入力順2" SMALLINT,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順3" INTEGER DEFAULT 0,
    "重要種No" INTEGER,
    "外来種No" TEXT(255)
);
CREATE INDEX "IX_魚類調査結果_調査設定ID" ON "T_魚類調査結果" ("調査設定ID");

-- Fish specimen register of a project in list order; 標本ID identifies a
-- stored row, so a row delete removes that row alone.
CREATE TABLE "T_魚類標本管理表" (
    "標本ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "保管番号" TEXT(255),
    "標本番号" TEXT(255),
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "地区番号" TEXT(255),
    "調査地区" INTEGER,
    "河川コード" INTEGER,
    "採集地の地名" TEXT(255),
    "緯度" TEXT(255),
    "経度" TEXT(255),
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "個体数" INTEGER,
    "雌" INTEGER,
    "雄" INTEGER,
    "採集者氏名" TEXT(255),
    "採集者所属" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "同定年月日1" DATETIME,
    "同定年月日2" DATETIME,
    "備考" TEXT(255),
    "標本の形式" TEXT(255)
);
CREATE INDEX "IX_魚類標本管理表_業務コード" ON "T_魚類標本管理表" ("業務コード");

-- Rounds of the lake-type fish districts.
CREATE TABLE "T_魚類調査回_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "気温" DOUBLE,
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(255),
    "特記事項" MEMO,
    "水深" DOUBLE,
    "透明度" DOUBLE,
    "pH" DOUBLE,
    "河床材料コード" INTEGER,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- The spot row of a lake round; GISリンクキー is drawn when the row is added.
CREATE TABLE "T_魚類調査箇所_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    PRIMARY KEY ("業務コード", "調査地区", "調査回", "箇所番号")
);

-- Fishing methods used at a survey setting of a lake round.
CREATE TABLE "T_魚類調査方法_ダム湖" (
    "方法ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "調査設定ID" INTEGER NOT NULL,
    "魚類調査方法コード" SMALLINT,
    "捕獲方法" TEXT(255),
    "整列番号" SMALLINT,
    "規格1" TEXT(255),
    "規格2" TEXT(255),
    "規格3" TEXT(255),
    "規格4" TEXT(255),
    "規格5" TEXT(255),
    "規格6" TEXT(255),
    "規格_数1" TEXT(255),
    "規格_数2" TEXT(255),
    "規格_数3" DOUBLE,
    "規格_数4" DOUBLE,
    "規格_数5" DOUBLE,
    "規格_数6" DOUBLE,
    "努力量1" TEXT(255),
    "努力量2" TEXT(255),
    "努力量_数1" DOUBLE,
    "努力量_数2" DOUBLE,
    "備考" TEXT(255)
);
CREATE INDEX "IX_魚類調査方法_ダム湖_調査設定ID" ON "T_魚類調査方法_ダム湖" ("調査設定ID");

-- Fish species records of a survey setting and method of a lake round; the
-- same columns and numbering as T_魚類調査結果.
CREATE TABLE "T_魚類調査結果_ダム湖" (
    "調査設定ID" INTEGER NOT NULL,
    "方法ID" INTEGER,
    "種名" TEXT(255),
    "魚類生活型コード" SMALLINT,
    "個体数" INTEGER,
    "最大長" DOUBLE,
    "最小長" DOUBLE,
    "写真" YESNO NOT NULL DEFAULT 0,
    "標本" YESNO NOT NULL DEFAULT 0,
    "目視観察" YESNO NOT NULL DEFAULT 0,
    "入力順2" SMALLINT,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順3" INTEGER DEFAULT 0,
    "重要種No" INTEGER,
    "外来種No" TEXT(255)
);
CREATE INDEX "IX_魚類調査結果_ダム湖_調査設定ID" ON "T_魚類調査結果_ダム湖" ("調査設定ID");

-- Vertical water-temperature profile rows of a lake round.
CREATE TABLE "T_魚類調査回状況" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "水温" DOUBLE,
    "水深" DOUBLE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_魚類調査回状況_業務コード_調査地区_調査回" ON "T_魚類調査回状況" ("業務コード", "調査地区", "調査回");

-- Survey periods of a project by round, with the season of each.
CREATE TABLE "T_魚類時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255)
);
CREATE UNIQUE INDEX "IX_魚類時期設定_業務コード_調査回" ON "T_魚類時期設定" ("業務コード", "調査回");

-- Survey periods of the lake-type fish districts, with the season of each.
CREATE TABLE "T_魚類時期設定_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節その他" TEXT(20),
    "時期" TEXT(80),
    "選定根拠" MEMO
);
CREATE INDEX "IX_魚類時期設定_ダム湖_業務コード_調査回" ON "T_魚類時期設定_ダム湖" ("業務コード", "調査回");

-- Benthic survey districts of a project.
CREATE TABLE "T_底生調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Rounds of the benthic districts.
CREATE TABLE "T_底生調査回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "季節コード" SMALLINT,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Collections of a benthic spot by kind (1 qualitative by water-area class, 2 and 3 quadrats); rows of one collection share GISリンクキー.
CREATE TABLE "T_底生調査箇所" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL,
    "底生調査区分コード" SMALLINT,
    "水域環境区分コード" SMALLINT,
    "コドラート番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_底生調査箇所_業務コード_調査地区_調査回_箇所番号" ON "T_底生調査箇所" ("業務コード", "調査地区", "調査回", "箇所番号");

-- Benthic survey-setting rows: one per collection (spot and water-area class or quadrat), numbered by the database.
CREATE TABLE "T_底生調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL,
    "底生調査区分コード" SMALLINT,
    "水域環境区分コード" SMALLINT,
    "コドラート番号" INTEGER
);
CREATE INDEX "IX_底生調査設定_業務コード_調査地区_調査回_箇所番号" ON "T_底生調査設定" ("業務コード", "調査地区", "調査回", "箇所番号");

-- Benthic species records of a survey setting (river-type districts).
-- 入力順1 is the row's own number, drawn by the database when the row is
-- added and never given again; 入力順2 is the row's place in the entry grid.
CREATE TABLE "T_底生調査結果" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "個体数" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_底生調査結果_調査設定ID" ON "T_底生調査結果" ("調査設定ID");

-- Benthic important-species specimen register of a project in list order;
-- 標本ID identifies a stored row, so a save and a row delete reach that row alone.
CREATE TABLE "T_底生重要種標本管理表" (
    "標本ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "保管番号" TEXT(255),
    "標本番号" TEXT(255),
    "種名" TEXT(255),
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "地区番号" TEXT(255),
    "調査地区" INTEGER,
    "河川コード" INTEGER,
    "コドラート番号" INTEGER,
    "調査対象環境区分コード" INTEGER,
    "採集地の地名" TEXT(255),
    "緯度" TEXT(50),
    "経度" TEXT(50),
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "採集者氏名" TEXT(255),
    "採集者所属" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "同定年月日1" DATETIME,
    "同定年月日2" DATETIME,
    "備考" TEXT(255),
    "標本の形式" TEXT(255)
);
CREATE INDEX "IX_底生重要種標本管理表_業務コード" ON "T_底生重要種標本管理表" ("業務コード");

-- Benthic specimen register of a project by taxon group, in list order;
-- 標本ID as above. The form writes no catalog codes; the species-name check
-- may fill 目録階層コード and 種コード from 分類群.
CREATE TABLE "T_底生標本管理表" (
    "標本ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "保管番号" TEXT(255),
    "標本番号" TEXT(255),
    "分類群" TEXT(255),
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "地区番号" TEXT(255),
    "調査地区" INTEGER,
    "河川コード" INTEGER,
    "コドラート番号" INTEGER,
    "調査対象環境区分コード" INTEGER,
    "採集地の地名" TEXT(255),
    "緯度" TEXT(50),
    "経度" TEXT(50),
    "採集年月日1" DATETIME,
    "採集年月日2" DATETIME,
    "個体数" INTEGER,
    "雄" INTEGER,
    "雌" INTEGER,
    "採集者氏名" TEXT(255),
    "採集者所属" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "同定年月日1" DATETIME,
    "備考" TEXT(255),
    "標本の形式" TEXT(255)
);
CREATE INDEX "IX_底生標本管理表_業務コード" ON "T_底生標本管理表" ("業務コード");

-- Rounds of the lake-type benthic districts.
CREATE TABLE "T_底生調査回_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "季節コード" SMALLINT,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Collections of a lake-type benthic spot by kind; GISリンクキー is drawn when the row is added.
CREATE TABLE "T_底生調査箇所_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL,
    "底生調査区分コード" SMALLINT,
    "水域環境区分コード" SMALLINT,
    "コドラート番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_底生調査箇所_ダム湖_業務コード_調査地区_調査回_箇所番号" ON "T_底生調査箇所_ダム湖" ("業務コード", "調査地区", "調査回", "箇所番号");

-- Benthic species records of a survey setting of a lake round; the same
-- columns and numbering as T_底生調査結果.
CREATE TABLE "T_底生調査結果_ダム湖" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順2" INTEGER,
    "入力順3" INTEGER,
    "個体数" INTEGER,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_底生調査結果_ダム湖_調査設定ID" ON "T_底生調査結果_ダム湖" ("調査設定ID");

-- Profile rows of a lake-type benthic round.
CREATE TABLE "T_底生調査回状況" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "水温" DOUBLE,
    "水深" DOUBLE,
    "整列番号" INTEGER
);
CREATE INDEX "IX_底生調査回状況_業務コード_調査地区_調査回" ON "T_底生調査回状況" ("業務コード", "調査地区", "調査回");

-- Survey periods of a project by round, with the season of each.
CREATE TABLE "T_底生時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255)
);
CREATE UNIQUE INDEX "IX_底生時期設定_業務コード_調査回" ON "T_底生時期設定" ("業務コード", "調査回");

-- Survey periods of the lake-type benthic districts, with the season of each.
CREATE TABLE "T_底生時期設定_ダム湖" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "季節その他" TEXT(20),
    "時期" TEXT(80),
    "選定根拠" MEMO
);
CREATE INDEX "IX_底生時期設定_ダム湖_業務コード_調査回" ON "T_底生時期設定_ダム湖" ("業務コード", "調査回");

-- Flora survey districts of a project. 河川環境縦断区分 is the 区分コード of
-- the project's section (river edition) or the dam-lake area code (dam
-- edition); the dam edition stores 総合調査地区 0 and 左右岸コード -1, and
-- keeps the distances and the gradient (hidden there) as they were read: a
-- new district's 0 distances and Null gradient, a stored one's values.
CREATE TABLE "T_植物相調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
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
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Rounds of the flora districts; GISリンクキー is drawn when the row is added.
-- Dates and times are stored as the entry boxes show them.
CREATE TABLE "T_植物相調査回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "特記事項" LONGTEXT,
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "天候コード" SMALLINT,
    "天候その他" TEXT(255),
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Flora survey-setting rows: one per round, numbered by the database.
CREATE TABLE "T_植物相調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL
);
CREATE INDEX "IX_植物相調査設定_業務コード_調査地区_調査回" ON "T_植物相調査設定" ("業務コード", "調査地区", "調査回");

-- Flora species records of a survey setting; 結果用GISリンクキー is the round key, "_" and a key numbered within the round.
-- 入力順1 is the row's identity, given by the database and never reused.
CREATE TABLE "T_植物相調査結果" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "結果用GISリンクキー" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "備考" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順2" INTEGER,
    "入力順3" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植物相調査結果_調査設定ID" ON "T_植物相調査結果" ("調査設定ID");

-- Plant specimen register of a project in list order; 標本ID is given by the
-- database and never reused.
CREATE TABLE "T_植物標本管理表" (
    "標本ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "保管番号" TEXT(255),
    "標本番号" TEXT(255),
    "種名" TEXT(255),
    "地区番号" TEXT(255),
    "調査地区" INTEGER,
    "河川コード" INTEGER,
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
    "保管場所" TEXT(255)
);
CREATE INDEX "IX_植物標本管理表_業務コード" ON "T_植物標本管理表" ("業務コード");

-- Survey periods of a plant project: 調査回 is the period's position in the
-- list; the item columns hold "1" or "0" (3 is not used).
CREATE TABLE "T_植物時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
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

-- Community-composition quadrats of a base-map project. 河川環境縦断区分 is
-- the 区分コード of the project's section (river edition) or the dam-lake
-- area code (dam edition); 植生基本分類コード holds the 植生群落コード of
-- the quadrat's community. In the layer columns -1 is "not entered".
CREATE TABLE "T_植物組成調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸コード" SMALLINT,
    "左右岸その他" TEXT(255),
    "市区町村名" TEXT(255),
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "総合調査地区" YESNO NOT NULL DEFAULT 0,
    "概略面積1" DOUBLE,
    "概略面積2" DOUBLE,
    "群落地形コード" SMALLINT,
    "群落地形その他" TEXT(255),
    "方位" TEXT(255),
    "傾斜" SMALLINT,
    "群落環境コード" SMALLINT,
    "群落環境その他" TEXT(255),
    "群落土湿コード" SMALLINT,
    "群落土湿その他" TEXT(255),
    "群落土性コード" SMALLINT,
    "群落土性その他" TEXT(255),
    "植生基本分類コード" INTEGER,
    "属性" TEXT(255),
    "設置理由" TEXT(255),
    "優占種1" TEXT(255),
    "優占種2" TEXT(255),
    "優占種3" TEXT(255),
    "優占種4" TEXT(255),
    "高さ1a" DOUBLE,
    "高さ2a" DOUBLE,
    "高さ3a" DOUBLE,
    "高さ4a" DOUBLE,
    "高さ1b" DOUBLE,
    "高さ2b" DOUBLE,
    "高さ3b" DOUBLE,
    "高さ4b" DOUBLE,
    "植被率1" SMALLINT,
    "植被率2" SMALLINT,
    "植被率3" SMALLINT,
    "植被率4" SMALLINT,
    "胸高直径1a" DOUBLE,
    "胸高直径1b" DOUBLE,
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Rounds of the composition quadrats; GISリンクキー is drawn when the row is
-- added. ファイル名 names the round's picture in the project's "Sosei" folder.
CREATE TABLE "T_植物組成調査回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "ファイル名" TEXT(25),
    "特記事項" TEXT(255),
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Composition survey-setting rows: one per round, numbered by the database.
CREATE TABLE "T_植物組成調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL
);
CREATE INDEX "IX_植物組成調査設定_業務コード_調査地区_調査回" ON "T_植物組成調査設定" ("業務コード", "調査地区", "調査回");

-- Community-composition species records of a survey setting. 植生階層コード
-- is the layer's code, 被度 "1"-"5", "+" or "r".
-- 入力順1 is the row's identity, given by the database and never reused.
CREATE TABLE "T_植物組成調査結果" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "植生階層コード" SMALLINT,
    "被度" TEXT(2),
    "群度" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順2" INTEGER,
    "入力順3" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植物組成調査結果_調査設定ID" ON "T_植物組成調査結果" ("調査設定ID");

-- Vegetation cross-section districts of a base-map project; the dam edition
-- stores 左右岸コード -1, 総合調査地区 0 and no 位置その他.
CREATE TABLE "T_植生断面調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "総合調査地区" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(255),
    "河床勾配" INTEGER,
    "選定根拠" LONGTEXT,
    "特徴" LONGTEXT,
    "前回対応" LONGTEXT,
    "全体対応" LONGTEXT,
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Vegetation cross-section rounds; 調査断面ID is given by the database and
-- never reused, GISリンクキー is drawn when the row is added. ファイル名 names
-- the section's figure in the project's "Danmen" folder.
CREATE TABLE "T_植生断面調査回" (
    "調査断面ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" DATETIME,
    "調査年月日2" DATETIME,
    "ファイル名" TEXT(25),
    UNIQUE ("業務コード", "調査地区", "調査回")
);

-- Species rows of one vegetation cross-section, tied to the project only
-- through 調査断面ID; 距離1 and 距離2 in metres along the section. 入力順1 is
-- the row's identity, given by the database and never reused.
CREATE TABLE "T_植生断面調査結果" (
    "調査断面ID" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "植生群落コード" INTEGER,
    "植生階層コード" SMALLINT,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順2" INTEGER,
    "入力順3" INTEGER DEFAULT 0
);
CREATE INDEX "IX_植生断面調査結果_調査断面ID" ON "T_植生断面調査結果" ("調査断面ID");

-- Community areas found at points along the rivers of a base-map project:
-- a point is (河川コード, 左右岸コード, 距離, 堤防区分コード); 面積ID is given by
-- the database and never reused.
CREATE TABLE "T_植生面積" (
    "面積ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "左右岸コード" SMALLINT,
    "距離" DOUBLE,
    "堤防区分コード" INTEGER,
    "植生群落コード" INTEGER,
    "面積" DOUBLE
);
CREATE INDEX "IX_植生面積_業務コード" ON "T_植生面積" ("業務コード");

-- Plant communities listed for a base-map project: the vegetation class,
-- the subdivision (0 none, 1 "A", 2 "B" …) and a free attribute.
CREATE TABLE "T_植生群落" (
    "業務コード" INTEGER NOT NULL,
    "植生群落コード" INTEGER,
    "植生基本分類コード" SMALLINT,
    "区分細分番号" SMALLINT,
    "属性" TEXT(255)
);
CREATE INDEX "IX_植生群落_業務コード_植生群落コード" ON "T_植生群落" ("業務コード", "植生群落コード");

-- Community areas of the previous survey of a base-map project (keyed to
-- the current project); 面積ID as in T_植生面積.
CREATE TABLE "T_植生前回面積" (
    "面積ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "左右岸コード" SMALLINT,
    "距離" DOUBLE,
    "堤防区分コード" INTEGER,
    "植生群落コード" INTEGER,
    "面積" DOUBLE
);
CREATE INDEX "IX_植生前回面積_業務コード" ON "T_植生前回面積" ("業務コード");

-- Plant communities of the previous survey of a base-map project.
CREATE TABLE "T_植生前回群落" (
    "業務コード" INTEGER NOT NULL,
    "植生群落コード" INTEGER,
    "植生基本分類コード" SMALLINT,
    "区分細分番号" SMALLINT,
    "属性" TEXT(255)
);
CREATE INDEX "IX_植生前回群落_業務コード_植生群落コード" ON "T_植生前回群落" ("業務コード", "植生群落コード");

-- Base-map list rows of a project in list order; GISリンクキー is drawn when a row is added.
CREATE TABLE "T_植物水域調査_早瀬淵干潟" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_早瀬淵干潟_業務コード" ON "T_植物水域調査_早瀬淵干潟" ("業務コード");

-- Base-map list rows of a project in list order; GISリンクキー is drawn when a row is added.
CREATE TABLE "T_植物水域調査_止水域湧水" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_止水域湧水_業務コード" ON "T_植物水域調査_止水域湧水" ("業務コード");

-- Base-map list rows of a project in list order; GISリンクキー is drawn when a row is added.
CREATE TABLE "T_植物水域調査_流入支川等" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_流入支川等_業務コード" ON "T_植物水域調査_流入支川等" ("業務コード");

-- Survey dates, notes and staff of the list above (one row per project).
CREATE TABLE "T_植物水域調査_早瀬淵干潟_回" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_植物水域調査_早瀬淵干潟_回_業務コード" ON "T_植物水域調査_早瀬淵干潟_回" ("業務コード");

-- Survey dates, notes and staff of the list above (one row per project).
CREATE TABLE "T_植物水域調査_止水域湧水_回" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_植物水域調査_止水域湧水_回_業務コード" ON "T_植物水域調査_止水域湧水_回" ("業務コード");

-- Survey dates, notes and staff of the list above (one row per project).
CREATE TABLE "T_植物水域調査_流入支川等_回" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_植物水域調査_流入支川等_回_業務コード" ON "T_植物水域調査_流入支川等_回" ("業務コード");

-- Base-map list rows of a project in list order; GISリンクキー is drawn when a row is added.
CREATE TABLE "T_植物構造物調査_護岸等" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物構造物調査_護岸等_業務コード" ON "T_植物構造物調査_護岸等" ("業務コード");

-- Base-map list rows of a project in list order; GISリンクキー is drawn when a row is added.
CREATE TABLE "T_植物構造物調査_河川横断工作物" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物構造物調査_河川横断工作物_業務コード" ON "T_植物構造物調査_河川横断工作物" ("業務コード");

-- Gauging stations of a base-map project in list order.
CREATE TABLE "T_植物構造物調査_観測所" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER
);
CREATE INDEX "IX_植物構造物調査_観測所_業務コード" ON "T_植物構造物調査_観測所" ("業務コード");

-- Survey dates, notes and staff of the list above (one row per project).
CREATE TABLE "T_植物構造物調査_護岸等_回" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_植物構造物調査_護岸等_回_業務コード" ON "T_植物構造物調査_護岸等_回" ("業務コード");

-- Survey dates, notes and staff of the list above (one row per project).
CREATE TABLE "T_植物構造物調査_河川横断工作物_回" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_植物構造物調査_河川横断工作物_回_業務コード" ON "T_植物構造物調査_河川横断工作物_回" ("業務コード");

-- Base-map list rows of a project in list order; GISリンクキー is drawn when a row is added.
CREATE TABLE "T_植物水域調査_河床型" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_河床型_業務コード" ON "T_植物水域調査_河床型" ("業務コード");

-- Base-map list rows of a project in list order; GISリンクキー is drawn when a row is added.
CREATE TABLE "T_植物水域調査_水辺環境" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_植物水域調査_水辺環境_業務コード" ON "T_植物水域調査_水辺環境" ("業務コード");

-- Survey dates, notes and staff of the list above (one row per project).
CREATE TABLE "T_植物水域調査_河床型_回" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_植物水域調査_河床型_回_業務コード" ON "T_植物水域調査_河床型_回" ("業務コード");

-- Survey dates, notes and staff of the list above (one row per project).
CREATE TABLE "T_植物水域調査_水辺環境_回" (
    "業務コード" INTEGER NOT NULL
);
CREATE INDEX "IX_植物水域調査_水辺環境_回_業務コード" ON "T_植物水域調査_水辺環境_回" ("業務コード");

-- Bird survey districts of a project with their census method (方法コード 1 to 6)
-- (river edition) or area (区分 1 to 3, dam edition); ID numbers the rows, the
-- project and district number stay the unique key.
CREATE TABLE "T_鳥類調査地区" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "方法コード" SMALLINT,
    "河川コード" INTEGER
);
CREATE UNIQUE INDEX "IX_鳥類調査地区_業務コード_調査地区" ON "T_鳥類調査地区" ("業務コード", "調査地区");

-- Rounds of the bird districts; GISリンクキー is drawn from the district's census method when the row is added.
CREATE TABLE "T_鳥類調査回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Spots of a bird round (dam edition); GISリンクキー is drawn when the row is
-- added. ID numbers the rows, the natural key stays unique.
CREATE TABLE "T_鳥類調査箇所" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255)
);
CREATE UNIQUE INDEX "IX_鳥類調査箇所_業務コード_調査地区_調査回_箇所番号" ON "T_鳥類調査箇所" ("業務コード", "調査地区", "調査回", "箇所番号");

-- Bird survey-setting rows: one per spot, numbered by the database.
CREATE TABLE "T_鳥類調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "箇所番号" INTEGER NOT NULL
);
CREATE INDEX "IX_鳥類調査設定_業務コード_調査地区_調査回_箇所番号" ON "T_鳥類調査設定" ("業務コード", "調査地区", "調査回", "箇所番号");

-- Bird observation records of a survey setting and census method.
-- 入力順1 is the row's own number, drawn by the database when the row is
-- added and never given again; 入力順2 is the row's place in the entry grid;
-- 調査箇所コード and 確認位置コード hold -1 when none is chosen;
-- 重要種No and 外来種No are numbered by the aggregation.
CREATE TABLE "T_鳥類調査結果" (
    "調査設定ID" INTEGER NOT NULL,
    "方法コード" INTEGER,
    "種名" TEXT(255),
    "個体数" INTEGER,
    "調査箇所コード" INTEGER,
    "確認位置コード" INTEGER,
    "200m超" YESNO NOT NULL DEFAULT 0,
    "年齢コード" SMALLINT,
    "同定手段1" YESNO NOT NULL DEFAULT 0,
    "同定手段2" YESNO NOT NULL DEFAULT 0,
    "同定手段3" YESNO NOT NULL DEFAULT 0,
    "同定手段4" YESNO NOT NULL DEFAULT 0,
    "繁殖行動コード" INTEGER,
    "繁殖行動コード2" INTEGER,
    "繁殖行動コード3" INTEGER,
    "観察時間" INTEGER,
    "観察時間外" YESNO NOT NULL DEFAULT 0,
    "巣の数" TEXT(255),
    "備考" TEXT(255),
    "入力順2" INTEGER,
    "重複個体" INTEGER,
    "種コード" INTEGER,
    "目録階層コード" INTEGER,
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順3" INTEGER NOT NULL DEFAULT 0,
    "重要種No" INTEGER,
    "外来種No" TEXT(255)
);
CREATE INDEX "IX_鳥類調査結果_調査設定ID" ON "T_鳥類調査結果" ("調査設定ID");

-- Birds confirmed while moving between spots; no district key. GISリンクキー
-- is drawn in the dam edition. 入力順1 is the row's own number, drawn by the
-- database when the row is added; 入力順2 its place in the entry grid;
-- 左右岸コード and 季節コード hold -1 when none is chosen.
CREATE TABLE "T_鳥類移動" (
    "業務コード" INTEGER NOT NULL,
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "入力順2" INTEGER,
    "入力順3" INTEGER NOT NULL DEFAULT 0,
    "種名" TEXT(255),
    "個体数" INTEGER,
    "河川コード" INTEGER,
    "距離1" TEXT(255),
    "左右岸コード" SMALLINT,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "行動環境区分" TEXT(255),
    "写真の有無" YESNO NOT NULL DEFAULT 0,
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "種コード" INTEGER,
    "目録階層コード" INTEGER,
    "GISリンクキー" TEXT(255),
    "重要種No" INTEGER,
    "外来種No" TEXT(255)
);
CREATE INDEX "IX_鳥類移動_業務コード" ON "T_鳥類移動" ("業務コード");

-- Survey periods of a project by round, with the season of each.
CREATE TABLE "T_鳥類時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255)
);
CREATE UNIQUE INDEX "IX_鳥類時期設定_業務コード_調査回" ON "T_鳥類時期設定" ("業務コード", "調査回");

-- Amphibian, reptile and mammal districts of a project.
CREATE TABLE "T_両爬哺調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "セグメント区分コード" SMALLINT,
    "セグメント区分その他" TEXT(20),
    "河川形態コード" SMALLINT,
    "河川形態その他" TEXT(20),
    "左右岸コード" SMALLINT,
    "位置その他" TEXT(20),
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
    "堤外池の有無" SMALLINT,
    "堤外ワンドの有無" SMALLINT,
    "堤外湧水の有無" SMALLINT,
    "堤外池の面積" INTEGER,
    "堤外ワンドの面積" INTEGER,
    "堤外湧水の面積" INTEGER,
    "堤外河原の有無" SMALLINT,
    "堤外池の有無2" SMALLINT,
    "堤外ワンドの有無2" SMALLINT,
    "堤外湧水の有無2" SMALLINT,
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
    "堤外地の状況その他" TEXT(100),
    "提内地の状況その他" TEXT(100),
    "選定根拠" MEMO,
    "特徴" MEMO,
    "前回対応" MEMO,
    "全体対応" MEMO,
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
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Trap-line rounds of a district.
CREATE TABLE "T_両爬哺調査回T" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "特記事項" MEMO,
    "設置年月日" TEXT(10),
    "設置時刻自" TEXT(5),
    "設置時刻至" TEXT(5),
    "設置天候コード" SMALLINT,
    "設置風の状況コード" SMALLINT,
    "設置気温" DOUBLE,
    "見回り年月日1" TEXT(10),
    "見回り時刻自1" TEXT(5),
    "見回り時刻至1" TEXT(5),
    "見回り天候コード1" SMALLINT,
    "見回り風の状況コード1" SMALLINT,
    "見回り気温1" DOUBLE,
    "見回り年月日2" TEXT(10),
    "見回り時刻自2" TEXT(5),
    "見回り時刻至2" TEXT(5),
    "見回り天候コード2" SMALLINT,
    "見回り風の状況コード2" SMALLINT,
    "見回り気温2" DOUBLE,
    "見回り年月日3" TEXT(10),
    "見回り時刻自3" TEXT(5),
    "見回り時刻至3" TEXT(5),
    "見回り天候コード3" SMALLINT,
    "見回り風の状況コード3" SMALLINT,
    "見回り気温3" DOUBLE,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Field-sign rounds of a district; GISリンクキー is drawn when the row is added.
CREATE TABLE "T_両爬哺調査回F" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "調査時刻1" TEXT(5),
    "調査時刻2" TEXT(5),
    "天候コード" SMALLINT,
    "天候その他" TEXT(20),
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(20),
    "気温" DOUBLE,
    "特記事項" MEMO,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Survey-setting rows of the group: one per round, shared by the trap and field-sign lines.
CREATE TABLE "T_両爬哺調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL
);
CREATE INDEX "IX_両爬哺調査設定_業務コード_調査地区_調査回" ON "T_両爬哺調査設定" ("業務コード", "調査地区", "調査回");

-- Trap-line species records of a survey setting; 入力順1 is given by the database and identifies a stored row.
CREATE TABLE "T_両爬哺調査結果T" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "IX_両爬哺調査結果T_調査設定ID" ON "T_両爬哺調査結果T" ("調査設定ID");

-- Field-sign species records of a survey setting; GISリンクキー is drawn when the row is added and stays with it,
-- 入力順1 is given by the database and identifies a stored row.
CREATE TABLE "T_両爬哺調査結果F" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "GISリンクキー" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "IX_両爬哺調査結果F_調査設定ID" ON "T_両爬哺調査結果F" ("調査設定ID");

-- Trap placements of a survey setting; 設置場所ID is given by the database and never reused.
CREATE TABLE "T_両爬哺調査種類T" (
    "設置場所ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "調査設定ID" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255)
);
CREATE INDEX "IX_両爬哺調査種類T_調査設定ID" ON "T_両爬哺調査種類T" ("調査設定ID");

-- Specimen register of an amphibian, reptile and mammal project in list order.
-- 標本ID identifies a stored row, so a row delete removes that row alone.
CREATE TABLE "T_両爬哺標本管理表" (
    "標本ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER
);
CREATE INDEX "IX_両爬哺標本管理表_業務コード" ON "T_両爬哺標本管理表" ("業務コード");

-- Survey periods of a project by round, with the season of each.
CREATE TABLE "T_両爬哺時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255)
);
CREATE UNIQUE INDEX "IX_両爬哺時期設定_業務コード_調査回" ON "T_両爬哺時期設定" ("業務コード", "調査回");

-- Insect survey districts of a project.
CREATE TABLE "T_昆虫調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "河川コード" INTEGER,
    "河川環境縦断区分" INTEGER,
    "総合調査地区" SMALLINT,
    "感潮の有無" SMALLINT,
    "汽水域の有無" SMALLINT,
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
    "堤外池の有無" SMALLINT,
    "堤外ワンドの有無" SMALLINT,
    "堤外湧水の有無" SMALLINT,
    "堤外池の面積" INTEGER,
    "堤外ワンドの面積" INTEGER,
    "堤外湧水の面積" INTEGER,
    "堤外河原の有無" SMALLINT,
    "堤外池の有無2" SMALLINT,
    "堤外ワンドの有無2" SMALLINT,
    "堤外湧水の有無2" SMALLINT,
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
    "その他状況" TEXT(100),
    "その他状況2" TEXT(100),
    "選定根拠" MEMO,
    "特徴" MEMO,
    "前回対応" MEMO,
    "全体対応" MEMO,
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
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Rounds of the insect districts.
CREATE TABLE "T_昆虫調査回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "季節コード" SMALLINT,
    "調査年月日1" TEXT(10),
    "調査年月日2" TEXT(10),
    "天候コード" SMALLINT,
    "天候その他" TEXT(20),
    "風の状況コード" SMALLINT,
    "風の状況その他" TEXT(20),
    "気温" DOUBLE,
    "特記事項" MEMO,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Collections of an insect round; GISリンクキー is drawn when the row is added.
CREATE TABLE "T_昆虫調査採集" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "採集番号" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "採集方法コード" SMALLINT,
    PRIMARY KEY ("業務コード", "調査地区", "調査回", "採集番号")
);

-- Insect survey-setting rows: one per collection, numbered by the database.
CREATE TABLE "T_昆虫調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "採集番号" INTEGER NOT NULL
);
CREATE INDEX "IX_昆虫調査設定_業務コード_調査地区_調査回_採集番号" ON "T_昆虫調査設定" ("業務コード", "調査地区", "調査回", "採集番号");

-- Insect species records of a survey setting; 入力順1 identifies a stored
-- row (drawn by the database, never given again), so a row delete removes
-- that row alone.
CREATE TABLE "T_昆虫調査結果" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "IX_昆虫調査結果_調査設定ID" ON "T_昆虫調査結果" ("調査設定ID");

-- Insect specimen register of a project in list order.
-- 標本ID identifies a stored row, so a row delete removes that row alone.
CREATE TABLE "T_昆虫標本管理表" (
    "標本ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER
);
CREATE INDEX "IX_昆虫標本管理表_業務コード" ON "T_昆虫標本管理表" ("業務コード");

-- Survey periods of a project by round, with the season of each.
CREATE TABLE "T_昆虫時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255)
);
CREATE UNIQUE INDEX "IX_昆虫時期設定_業務コード_調査回" ON "T_昆虫時期設定" ("業務コード", "調査回");

-- Plankton survey districts of a project; GISリンクキー is drawn when the row is added.
CREATE TABLE "T_プランクトン調査地区" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "地区番号" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "地区名" TEXT(255),
    "GISリンクキー" TEXT(255),
    "河川コード" INTEGER,
    PRIMARY KEY ("業務コード", "調査地区")
);

-- Rounds of the plankton districts.
CREATE TABLE "T_プランクトン調査回" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "季節コード" SMALLINT,
    PRIMARY KEY ("業務コード", "調査地区", "調査回")
);

-- Collections (sampling methods) of a plankton round.
CREATE TABLE "T_プランクトン調査方法" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "採集番号" INTEGER NOT NULL,
    "区分" SMALLINT,
    "調査方法コード" SMALLINT,
    PRIMARY KEY ("業務コード", "調査地区", "調査回", "採集番号")
);

-- Plankton survey-setting rows: one per collection, numbered by the database.
CREATE TABLE "T_プランクトン調査設定" (
    "調査設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER NOT NULL,
    "調査回" INTEGER NOT NULL,
    "採集番号" INTEGER NOT NULL
);
CREATE INDEX "IX_プランクトン調査設定_業務コード_調査地区_調査回_採集番号" ON "T_プランクトン調査設定" ("業務コード", "調査地区", "調査回", "採集番号");

-- Plankton species records of a survey setting. 入力順1 is the row's own
-- number, drawn by the database when the row is added and never given again.
CREATE TABLE "T_プランクトン調査結果" (
    "調査設定ID" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "IX_プランクトン調査結果_調査設定ID" ON "T_プランクトン調査結果" ("調査設定ID");

-- Plankton specimen register of a project in list order; 標本ID identifies
-- a stored row, so a save and a row delete reach that row alone. The form
-- names no species: 種名 and the catalog codes stay Null.
CREATE TABLE "T_プランクトン標本管理表" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
    "標本ID" INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX "IX_プランクトン標本管理表_業務コード" ON "T_プランクトン標本管理表" ("業務コード");

-- Survey periods of a project by round, with the season of each.
CREATE TABLE "T_プランクトン時期設定" (
    "業務コード" INTEGER NOT NULL,
    "調査回" INTEGER,
    "季節コード" SMALLINT,
    "季節その他" TEXT(255),
    "時期" TEXT(255),
    "選定根拠" TEXT(255)
);
CREATE UNIQUE INDEX "IX_プランクトン時期設定_業務コード_調査回" ON "T_プランクトン時期設定" ("業務コード", "調査回");

-- Staff of one survey unit of any sheet; テーブル番号 tells the sheets apart (the registry number of the unit's table).
CREATE TABLE "T_調査担当者一覧" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "テーブル番号" INTEGER,
    "区分" SMALLINT,
    "氏名" TEXT(255),
    "所属" TEXT(255),
    "整列番号" INTEGER
);
CREATE INDEX "IX_調査担当者一覧_業務コード_調査地区_調査回_テーブル番号" ON "T_調査担当者一覧" ("業務コード", "調査地区", "調査回", "テーブル番号");

-- Photo sheet of a project; 整列番号 is the photo number, unique within the project.
CREATE TABLE "T_写真表" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL,
    "撮影年月日" DATETIME,
    "地区番号" TEXT(255),
    "地区名" TEXT(255),
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "対象位置" INTEGER,
    "対象位置その他" TEXT(255),
    "写真区分" INTEGER,
    "写真表題" TEXT(255),
    "説明" MEMO,
    "ファイル名" TEXT(255),
    "フォトCD番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    PRIMARY KEY ("業務コード", "整列番号")
);

-- Output flags of the photos of a project, one per photo number.
CREATE TABLE "T_写真出力フラグ" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL,
    "フォトCD番号" INTEGER,
    "出力フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("業務コード", "整列番号")
);

-- Identification literature used by a project in list order (文献コード points into the shared catalogue).
CREATE TABLE "T_同定文献調査" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "文献コード" INTEGER
);
CREATE INDEX "IX_同定文献調査_業務コード" ON "T_同定文献調査" ("業務コード");

-- District location-map picture of a project (one row per project).
CREATE TABLE "T_調査地区位置図" (
    "業務コード" INTEGER NOT NULL,
    "ファイル名" TEXT(25)
);
CREATE INDEX "IX_調査地区位置図_業務コード" ON "T_調査地区位置図" ("業務コード");

-- Important locations of a project; GISリンクキー is drawn with the group letter when the row is added.
CREATE TABLE "T_重要な位置情報" (
    "業務コード" INTEGER NOT NULL,
    "GISリンクキー" TEXT(255),
    "調査年月日" DATETIME,
    "表題" TEXT(255),
    "内容" MEMO,
    "整列番号" INTEGER
);
CREATE INDEX "IX_重要な位置情報_業務コード" ON "T_重要な位置情報" ("業務コード");

-- Summary of the field-survey results of a project.
CREATE TABLE "T_現地調査結果の概要" (
    "業務コード" INTEGER NOT NULL,
    "概要" MEMO,
    "重要種に関する情報" MEMO
);
CREATE INDEX "IX_現地調査結果の概要_業務コード" ON "T_現地調査結果の概要" ("業務コード");

-- Other organisms confirmed during the field survey of a project.
CREATE TABLE "T_その他の生物確認状況" (
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "入力順2" INTEGER,
    "入力順3" INTEGER DEFAULT 0,
    "分類コード" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "距離" DOUBLE,
    "距離2" DOUBLE,
    "地区番号" TEXT(255),
    "河川コード" INTEGER,
    "位置" SMALLINT,
    "確認日" DATETIME,
    "確認状況" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "写真の有無" SMALLINT NOT NULL DEFAULT 0,
    "標本の有無" SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX "IX_その他の生物確認状況_業務コード" ON "T_その他の生物確認状況" ("業務コード");

-- Species confirmed outside the survey districts (while moving) of a project.
CREATE TABLE "T_調査地区外確認状況" (
    "入力順1" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "入力順2" INTEGER,
    "入力順3" INTEGER DEFAULT 0,
    "種名" TEXT(255),
    "魚類生活型コード" SMALLINT,
    "個体数" INTEGER,
    "距離" DOUBLE,
    "左右岸コード" SMALLINT,
    "調査回" INTEGER,
    "季節コード" INTEGER,
    "調査年月日" DATETIME,
    "河川コード" INTEGER,
    "確認状況" TEXT(255),
    "同定者氏名" TEXT(255),
    "同定者所属" TEXT(255),
    "写真の有無" SMALLINT NOT NULL DEFAULT 0,
    "標本の有無" SMALLINT NOT NULL DEFAULT 0,
    "目録階層コード" INTEGER,
    "種コード" INTEGER
);
CREATE INDEX "IX_調査地区外確認状況_業務コード" ON "T_調査地区外確認状況" ("業務コード");

-- Findings of the species-name check: one row per checked data row with a finding. 調査分類 is the number of the checked table within the group (99 for literature).
CREATE TABLE "T_魚類種名エラーチェック情報" (
    "業務コード" INTEGER NOT NULL,
    "調査分類" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "エラー種別" SMALLINT,
    "エラー名称" TEXT(255),
    "対処済みフラグ" YESNO NOT NULL DEFAULT 0,
    "作業エリア" TEXT(255)
);
CREATE INDEX "IX_魚類種名エラーチェック情報_業務コード_調査分類" ON "T_魚類種名エラーチェック情報" ("業務コード", "調査分類");

-- Findings of the species-name check: one row per checked data row with a finding. 調査分類 is the number of the checked table within the group (99 for literature).
CREATE TABLE "T_底生種名エラーチェック情報" (
    "業務コード" INTEGER NOT NULL,
    "調査分類" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "エラー種別" SMALLINT,
    "エラー名称" TEXT(255),
    "対処済みフラグ" YESNO NOT NULL DEFAULT 0,
    "作業エリア" TEXT(255)
);
CREATE INDEX "IX_底生種名エラーチェック情報_業務コード_調査分類" ON "T_底生種名エラーチェック情報" ("業務コード", "調査分類");

-- Findings of the species-name check: one row per checked data row with a finding. 調査分類 is the number of the checked table within the group (99 for literature).
CREATE TABLE "T_植物種名エラーチェック情報" (
    "業務コード" INTEGER NOT NULL,
    "調査分類" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "エラー種別" SMALLINT,
    "エラー名称" TEXT(255),
    "対処済みフラグ" YESNO NOT NULL DEFAULT 0,
    "作業エリア" TEXT(255)
);
CREATE INDEX "IX_植物種名エラーチェック情報_業務コード_調査分類" ON "T_植物種名エラーチェック情報" ("業務コード", "調査分類");

-- Findings of the species-name check: one row per checked data row with a finding. 調査分類 is the number of the checked table within the group (99 for literature).
CREATE TABLE "T_鳥類種名エラーチェック情報" (
    "業務コード" INTEGER NOT NULL,
    "調査分類" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "エラー種別" SMALLINT,
    "エラー名称" TEXT(255),
    "対処済みフラグ" YESNO NOT NULL DEFAULT 0,
    "作業エリア" TEXT(255)
);
CREATE INDEX "IX_鳥類種名エラーチェック情報_業務コード_調査分類" ON "T_鳥類種名エラーチェック情報" ("業務コード", "調査分類");

-- Findings of the species-name check: one row per checked data row with a finding. 調査分類 is the number of the checked table within the group (99 for literature).
CREATE TABLE "T_両爬哺種名エラーチェック情報" (
    "業務コード" INTEGER NOT NULL,
    "調査分類" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "エラー種別" SMALLINT,
    "エラー名称" TEXT(255),
    "対処済みフラグ" YESNO NOT NULL DEFAULT 0,
    "作業エリア" TEXT(255)
);
CREATE INDEX "IX_両爬哺種名エラーチェック情報_業務コード_調査分類" ON "T_両爬哺種名エラーチェック情報" ("業務コード", "調査分類");

-- Findings of the species-name check: one row per checked data row with a finding. 調査分類 is the number of the checked table within the group (99 for literature).
CREATE TABLE "T_昆虫種名エラーチェック情報" (
    "業務コード" INTEGER NOT NULL,
    "調査分類" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "エラー種別" SMALLINT,
    "エラー名称" TEXT(255),
    "対処済みフラグ" YESNO NOT NULL DEFAULT 0,
    "作業エリア" TEXT(255)
);
CREATE INDEX "IX_昆虫種名エラーチェック情報_業務コード_調査分類" ON "T_昆虫種名エラーチェック情報" ("業務コード", "調査分類");

-- Findings of the species-name check: one row per checked data row with a finding. 調査分類 is the number of the checked table within the group (99 for literature).
CREATE TABLE "T_プランクトン種名エラーチェック情報" (
    "業務コード" INTEGER NOT NULL,
    "調査分類" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "整列番号" INTEGER,
    "種名" TEXT(255),
    "エラー種別" SMALLINT,
    "エラー名称" TEXT(255),
    "対処済みフラグ" YESNO NOT NULL DEFAULT 0,
    "作業エリア" TEXT(255)
);
CREATE INDEX "IX_プランクトン種名エラーチェック情報_業務コード_調査分類" ON "T_プランクトン種名エラーチェック情報" ("業務コード", "調査分類");

-- Species-name changes made from the species-name check, appended and never changed.
CREATE TABLE "T_エラーチェック履歴" (
    "業務コード" INTEGER NOT NULL,
    "変更前種名" TEXT(255),
    "変更後種名" TEXT(255),
    "モード" SMALLINT,
    "更新日" DATETIME
);
CREATE INDEX "IX_エラーチェック履歴_業務コード" ON "T_エラーチェック履歴" ("業務コード");

-- ======================================================================
-- Results summaries
-- ======================================================================

-- Important species of a project by confirmation place, in list order.
CREATE TABLE "T_重要種一覧表" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "目録階層コード" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255),
    "河川コード" INTEGER,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸コード" SMALLINT,
    "今回情報" SMALLINT,
    "前回情報" SMALLINT,
    "前回年度" TEXT(255),
    "調査者氏名" TEXT(255),
    "調査者所属" TEXT(255),
    "生息状況" TEXT(255),
    "特定種区分" TEXT(255),
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "調査箇所" INTEGER
);
CREATE INDEX "IX_重要種一覧表_業務コード" ON "T_重要種一覧表" ("業務コード");

-- Important-species designations chosen for a project.
CREATE TABLE "T_重要種設定" (
    "業務コード" INTEGER NOT NULL,
    "指定区分略字" TEXT(255),
    "特定種地域指定コード" INTEGER
);
CREATE INDEX "IX_重要種設定_業務コード" ON "T_重要種設定" ("業務コード");

-- Species-name changes recorded for a project.
CREATE TABLE "T_種名変更" (
    "業務コード" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "種コード" INTEGER
);
CREATE INDEX "IX_種名変更_業務コード" ON "T_種名変更" ("業務コード");

-- River profile of a project: per river its surveyed stretch (km) and how it
-- joins another river of the project (0 flows into it, 1 branches off it,
-- 2 main river without partner; the bank is the code written as text, "",
-- "-1" or Null for none). A fish project keeps one row per river; a plant
-- project keeps a river's tributaries, one row each in 整列番号 order.
-- 設定ID is given by the database and never reused.
CREATE TABLE "T_河川基本設定" (
    "設定ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "河川コード" INTEGER NOT NULL,
    "距離1" SINGLE,
    "距離2" SINGLE,
    "合流先分派元左右岸" TEXT(10),
    "合流先分派元河川コード" INTEGER,
    "合流分派フラグ" SMALLINT,
    "整列番号" INTEGER
);
CREATE INDEX "IX_河川基本設定_業務コード_河川コード_整列番号" ON "T_河川基本設定" ("業務コード", "河川コード", "整列番号");

-- Elevation points along a river of a project (distance in km, elevation in m),
-- in the order they were entered.
CREATE TABLE "T_河川標高" (
    "標高ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "河川コード" INTEGER,
    "標高" SINGLE,
    "距離" SINGLE
);
CREATE INDEX "IX_河川標高_業務コード_河川コード" ON "T_河川標高" ("業務コード", "河川コード");

-- Structures and inflowing rivers along a river of a project: distance (km),
-- drawing kind (作図マスタ), name and the bank of a confluence point.
CREATE TABLE "T_河川工作物" (
    "工作物ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "河川コード" INTEGER,
    "作図コード" SMALLINT,
    "名称" TEXT(100),
    "距離" SINGLE,
    "左右岸コード" SMALLINT
);
CREATE INDEX "IX_河川工作物_業務コード_河川コード" ON "T_河川工作物" ("業務コード", "河川コード");

-- Municipalities along the rivers of a project: a stretch (km) on one bank;
-- 市区町村ID is given by the database and never reused.
CREATE TABLE "T_河川沿い市区町村名" (
    "市区町村ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "河川コード" INTEGER,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸コード" SMALLINT,
    "市区町村名" TEXT(100)
);
CREATE INDEX "IX_河川沿い市区町村名_業務コード_河川コード" ON "T_河川沿い市区町村名" ("業務コード", "河川コード");

-- Bird colonies of a project; 分布ID is given by the database and never reused.
CREATE TABLE "T_鳥類集団分布地一覧表" (
    "分布ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER,
    "河川コード" INTEGER,
    "箇所番号" TEXT(50),
    "調査対象" LONGTEXT,
    "距離1" SINGLE,
    "距離2" SINGLE,
    "左右岸コード" SMALLINT,
    "左右岸その他" TEXT(50),
    "植生区分コード" INTEGER,
    "聞き取り情報" TEXT(1),
    "聞き取り状況" LONGTEXT,
    "文献情報" TEXT(1),
    "文献状況" LONGTEXT,
    "河川環境縦断区分" INTEGER
);
CREATE INDEX "IX_鳥類集団分布地一覧表_業務コード" ON "T_鳥類集団分布地一覧表" ("業務コード");

-- Yearly findings of a colony; 整理番号 holds the colony's 分布ID.
CREATE TABLE "T_鳥類集団分布地_現地調査情報" (
    "業務コード" INTEGER NOT NULL,
    "整理番号" INTEGER,
    "整列番号" INTEGER,
    "箇所番号" TEXT(50),
    "情報の有無" TEXT(1),
    "年度" INTEGER,
    "状況" LONGTEXT
);
CREATE INDEX "IX_鳥類集団分布地_現地調査情報_業務コード_整理番号" ON "T_鳥類集団分布地_現地調査情報" ("業務コード", "整理番号");

-- Location-map picture of the colonies and important-species sites (one row per project).
CREATE TABLE "T_集団分布地位置図" (
    "業務コード" INTEGER NOT NULL,
    "ファイル名" TEXT(25)
);
CREATE INDEX "IX_集団分布地位置図_業務コード" ON "T_集団分布地位置図" ("業務コード");

-- ======================================================================
-- Aggregation bookkeeping
-- ======================================================================

-- Aggregation run record of a project per sheet class; removed with the project. Not stamped.
CREATE TABLE "T_集計編集管理情報" (
    "業務コード" INTEGER NOT NULL,
    "様式分類コード" SMALLINT,
    "集計フラグ" YESNO NOT NULL DEFAULT 0,
    "編集フラグ" YESNO NOT NULL DEFAULT 0,
    "集計年月日" DATETIME,
    "編集年月日" DATETIME
);
CREATE INDEX "IX_集計編集管理情報_業務コード_様式分類コード" ON "T_集計編集管理情報" ("業務コード", "様式分類コード");
