-- The characters the platform-dependent character check searches for: one
-- row per character; only rows whose Check is set are searched.
CREATE TABLE "機種依存文字マスタ" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Check" YESNO NOT NULL DEFAULT -1,
    "禁止文字" TEXT(16) NOT NULL
);

-- The owner rows the survey-data consistency check looks for: per edition
-- (SystemFlag 0 river, 1 dam reservoir) and group, each row names a child
-- table of the input file, one or two parent tables (alternatives: a key
-- combination found in either is owned) and up to four key columns present
-- in the child and in every parent. Group 3 keeps the plant rows below No 100
-- and the environment base-map rows above 100. Every child has 業務コード;
-- the check refuses a row naming a table or column the input file lacks.
CREATE TABLE "データ整合性チェック設定" (
    "SystemFlag" SMALLINT NOT NULL,
    "分野コード" SMALLINT NOT NULL,
    "No" INTEGER NOT NULL,
    "テーブル名" TEXT(64) NOT NULL,
    "親テーブル名1" TEXT(64),
    "親テーブル名2" TEXT(64),
    "キーフィールド名1" TEXT(64),
    "キーフィールド名2" TEXT(64),
    "キーフィールド名3" TEXT(64),
    "キーフィールド名4" TEXT(64),
    PRIMARY KEY ("SystemFlag", "分野コード", "No")
);
