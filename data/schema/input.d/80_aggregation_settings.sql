-- Settings that drive the collect phase of the aggregation run (shipped
-- rows, not written by the program).

-- Which input tables are copied into the aggregation database, for which
-- survey groups (one Yes/No column per group word, 環境基図 for the
-- environment base map) and in which order (分類, then TableNo). SrcSQL and
-- DstSQL select the project's source and target rows; "[Table]" stands for
-- the row's table name, "[GCode]" for the project code (a bound value);
-- empty means every row of the project in insertion order. 分類 is the stage
-- of the source table in the table registry (テーブル名称マスタ): 0 previous
-- surveys, 1 initial settings, 2 pre-survey, 3 field survey, 4 result sheets.
CREATE TABLE "集計設定" (
    "分類" SMALLINT NOT NULL,
    "TableNo" INTEGER NOT NULL,
    "タイトル" TEXT(255),
    "Srcテーブル名" TEXT(255),
    "Dstテーブル名" TEXT(255),
    "SrcSQL" LONGTEXT,
    "DstSQL" LONGTEXT,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "環境基図" YESNO NOT NULL DEFAULT 0,
    "備考" TEXT(255)
);
CREATE UNIQUE INDEX "UX_集計設定_分類_TableNo" ON "集計設定" ("分類", "TableNo");

-- The result tables whose species make up the project species catalogue,
-- per survey group: the table, the survey-setting table its rows hang under
-- (joined on 接続フィールド名 to reach 業務コード) and the column holding the
-- species name as entered; read in TableNo order.
CREATE TABLE "集計業務別目録設定" (
    "TableNo" INTEGER NOT NULL,
    "結果テーブル名" TEXT(255) NOT NULL,
    "設定テーブル名" TEXT(255),
    "接続フィールド名" TEXT(255),
    "種名フィールド名" TEXT(255) NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "環境基図" YESNO NOT NULL DEFAULT 0,
    "備考" TEXT(255)
);
CREATE UNIQUE INDEX "UX_集計業務別目録設定_TableNo" ON "集計業務別目録設定" ("TableNo");
