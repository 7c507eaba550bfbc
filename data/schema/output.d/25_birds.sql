-- Report tables of the bird survey. The aggregation of the group fills them
-- (rows numbered by 出力順 from 1); the report sheets read a project's rows
-- ordered by 出力順.

-- Birds confirmed while moving (移動中等における確認状況一覧表), river and dam edition.
CREATE TABLE "T_鳥類_移動中等における確認状況一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種" YESNO NOT NULL DEFAULT 0,
    "特定外来生物" YESNO NOT NULL DEFAULT 0,
    "写真の有無" YESNO NOT NULL DEFAULT 0,
    "個体数" INTEGER,
    "河川コード" INTEGER,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離" DOUBLE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "時期" TEXT(255) COLLATE NOCASE,
    "調査年月日" DATETIME,
    "行動環境区分" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_移動中等における確認状況一覧表" ON "T_鳥類_移動中等における確認状況一覧表" ("業務コード", "出力順");

-- The location maps of the bird survey's spots (調査箇所位置図): one row per
-- map picture of the project's "Tiku" folder.
CREATE TABLE "T_調査箇所位置図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_調査箇所位置図" ON "T_調査箇所位置図" ("業務コード", "出力順");

-- ---------------------------------------------------------------------------
-- The longitudinal confirmation list of birds (縦断確認状況一覧表), the twin
-- of the fish list.
-- ---------------------------------------------------------------------------

-- 縦断確認状況一覧表, table 1: the taxa of the project catalogue, down the
-- sheet (特定種 and 外来種 the category abbreviations, 初めて確認された種 1
-- for a taxon recorded for the first time).
CREATE TABLE "T_鳥類_縦断確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "種コード" INTEGER,
    "特定種" TEXT(255) COLLATE NOCASE,
    "外来種" TEXT(255) COLLATE NOCASE,
    "初めて確認された種" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_1" ON "T_鳥類_縦断確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: the river sections across the sheet
-- (ダム湖環境エリア区分 is used by the fish districts of the dam edition only).
CREATE TABLE "T_鳥類_縦断確認状況一覧表_2" (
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
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_2" ON "T_鳥類_縦断確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順 of table 1) and section with a mark:
-- 今回種 1 confirmed in this survey, 前回種 1 in a previous survey.
CREATE TABLE "T_鳥類_縦断確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "河川コード" INTEGER,
    "河川環境縦断区分コード" INTEGER,
    "今回種" SMALLINT DEFAULT 0,
    "前回種" SMALLINT DEFAULT 0
);
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_3" ON "T_鳥類_縦断確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the species counts of each section.
CREATE TABLE "T_鳥類_縦断確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "河川コード" INTEGER,
    "河川環境縦断区分コード" INTEGER,
    "既往種数" INTEGER DEFAULT 0,
    "今回種数" INTEGER DEFAULT 0,
    "種数合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_縦断確認状況一覧表_4" ON "T_鳥類_縦断確認状況一覧表_4" ("業務コード", "横出力順");

-- ---- Confirmation-status lists ----
-- Dam edition (確認状況一覧表): individuals per round, district and district
-- in a round.
-- Table 1: one row per taxon of the list (出力順; 種コード repeats it).
CREATE TABLE "T_鳥類_確認状況一覧表_1" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" TEXT(50) COLLATE NOCASE,
    "種コード" INTEGER DEFAULT 0,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "移動中等" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_1" ON "T_鳥類_確認状況一覧表_1" ("業務コード", "出力順");

-- Table 2: one row per column across (横出力順), 分類 its kind.
CREATE TABLE "T_鳥類_確認状況一覧表_2" (
    "業務コード" INTEGER NOT NULL,
    "横出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "名称" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_鳥類_確認状況一覧表_2" ON "T_鳥類_確認状況一覧表_2" ("業務コード", "横出力順");

-- Table 3: one row per taxon (出力順) and column with a confirmation.
CREATE TABLE "T_鳥類_確認状況一覧表_3" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "個体数" INTEGER DEFAULT 0,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_3" ON "T_鳥類_確認状況一覧表_3" ("業務コード", "出力順");

-- Table 4: the species counted in each column (出力順 the column).
CREATE TABLE "T_鳥類_確認状況一覧表_4" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "分類" SMALLINT,
    "調査地区" INTEGER DEFAULT 0,
    "調査回" INTEGER DEFAULT 0,
    "コード" INTEGER DEFAULT 0,
    "種数" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_4" ON "T_鳥類_確認状況一覧表_4" ("業務コード", "出力順");

-- Table 5: the project's row of totals outside the districts.
CREATE TABLE "T_鳥類_確認状況一覧表_5" (
    "業務コード" INTEGER NOT NULL,
    "移動中等の種数合計" INTEGER DEFAULT 0
);
CREATE INDEX "IX_鳥類_確認状況一覧表_5" ON "T_鳥類_確認状況一覧表_5" ("業務コード");
