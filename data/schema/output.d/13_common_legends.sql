-- Report tables every group shares: the legends of the important-species and
-- alien-species categories, and the staff list of the field survey sheets.
-- The edit phase of an aggregation run rewrites a project's rows (業務コード).

-- 重要種凡例: one row per important-species category chosen for the project,
-- in the order of 重要種指定区分コード (1, 2, …), with its abbreviation and
-- the description of its basis document and region.
CREATE TABLE "T_重要種凡例" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL DEFAULT 0,
    "重要種指定区分コード" INTEGER,
    "重要種指定区分" TEXT(255) COLLATE NOCASE,
    "備考" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_重要種凡例" ON "T_重要種凡例" ("業務コード", "整列番号");

-- 外来種凡例: one row per alien-species category of the master, in its order
-- (外来種区分コード 1, 2, …), with its abbreviation and description.
CREATE TABLE "T_外来種凡例" (
    "業務コード" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL DEFAULT 0,
    "外来種区分コード" INTEGER,
    "外来種区分" TEXT(255) COLLATE NOCASE,
    "備考" LONGTEXT COLLATE NOCASE
);
CREATE INDEX "IX_外来種凡例" ON "T_外来種凡例" ("業務コード", "整列番号");

-- 調査担当者一覧: the persons in charge of every sheet of a project, copied
-- from the input database's list as it is (rows in 整列番号 order);
-- テーブル番号 tells the sheets apart (3008: the fish spots). Made here unless
-- an earlier piece of the schema made it.
CREATE TABLE IF NOT EXISTS "T_調査担当者一覧" (
    "業務コード" INTEGER NOT NULL,
    "調査地区" INTEGER,
    "調査回" INTEGER,
    "箇所番号" INTEGER,
    "テーブル番号" INTEGER,
    "区分" SMALLINT,
    "氏名" TEXT(255) COLLATE NOCASE,
    "所属" TEXT(255) COLLATE NOCASE,
    "整列番号" INTEGER
);
CREATE INDEX IF NOT EXISTS "IX_調査担当者一覧" ON "T_調査担当者一覧" ("業務コード", "テーブル番号", "調査地区");
