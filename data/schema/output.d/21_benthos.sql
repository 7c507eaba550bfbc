-- Report tables of the benthic-animal survey. The edit phase of an
-- aggregation run fills them (rows numbered by 出力順 from 1); the report
-- sheets read a project's rows ordered by 出力順.

-- Survey execution list, sheet 1: the survey districts (調査方法No is
-- computed in the dam edition only).
CREATE TABLE "T_底生動物_調査実施状況一覧表_1" (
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
    "調査方法No" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_1" ON "T_底生動物_調査実施状況一覧表_1" ("業務コード", "出力順");

-- Sheet 2: the survey periods (rounds) with their dates and districts.
CREATE TABLE "T_底生動物_調査実施状況一覧表_2" (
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
CREATE INDEX "IX_底生動物_調査実施状況一覧表_2" ON "T_底生動物_調査実施状況一覧表_2" ("業務コード", "出力順");

-- Sheet 3: the survey methods by survey division.
CREATE TABLE "T_底生動物_調査実施状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "調査区分コード" INTEGER,
    "調査区分" TEXT(255) COLLATE NOCASE,
    "調査方法" TEXT(255) COLLATE NOCASE,
    "構造" LONGTEXT COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "調査回" TEXT(255) COLLATE NOCASE,
    "特記事項" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査実施状況一覧表_3" ON "T_底生動物_調査実施状況一覧表_3" ("業務コード", "出力順");

-- 標本管理一覧表 of benthic animals: the project's specimen register with the
-- district's name and the name of the survey-target environment class
-- (調査対象環境区分名, "1.瀬" …) added, a row for each specimen.
CREATE TABLE "T_底生動物_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "分類群" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "コドラート番号" INTEGER,
    "調査対象環境区分名" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_標本管理一覧表" ON "T_底生動物_標本管理一覧表" ("業務コード", "出力順");

-- ---- Confirmation-status lists ----
-- River edition (確認状況一覧表): columns are rounds, districts and districts
-- in a round; a cell counts result rows.
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_底生動物_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "和名" TEXT(255) COLLATE NOCASE,
    "移動中等" INTEGER DEFAULT 0,
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_確認状況一覧表_1" ON "T_底生動物_確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_底生動物_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_確認状況一覧表_2" ON "T_底生動物_確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_底生動物_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_底生動物_確認状況一覧表_3" ON "T_底生動物_確認状況一覧表_3" ("業務コード", "出力順");

-- Dam edition (調査時期別調査地区別一覧): the columns keep the season and the
-- reservoir area of their district.
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_底生動物_調査時期別調査地区別一覧_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "網名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査時期別調査地区別一覧_1" ON "T_底生動物_調査時期別調査地区別一覧_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_底生動物_調査時期別調査地区別一覧_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "ダム湖環境エリア区分コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_調査時期別調査地区別一覧_2" ON "T_底生動物_調査時期別調査地区別一覧_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_底生動物_調査時期別調査地区別一覧_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "季節コード" INTEGER DEFAULT 0,
    "ダム湖環境エリア区分コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_底生動物_調査時期別調査地区別一覧_3" ON "T_底生動物_調査時期別調査地区別一覧_3" ("業務コード", "出力順");
