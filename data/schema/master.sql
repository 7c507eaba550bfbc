-- Master database: code tables. Conventions as in input.sql.

-- Table-number registry: maps an input-database table to its number, sheet
-- class (0 none, 1 初期設定, 2 事前調査, 3 現地調査, 4 結果とりまとめ, 5 写真票,
-- 6 考察評価) and species-check setting (1 needs the species-name check,
-- 2 not queued in WT_業務更新テーブル, 0 queued without species notice).
CREATE TABLE "テーブル名称マスタ" (
    "テーブル名称" TEXT(64) NOT NULL COLLATE NOCASE,
    "テーブル番号" INTEGER NOT NULL,
    "様式分類コード" SMALLINT NOT NULL DEFAULT 0,
    "種のチェックの有無" SMALLINT NOT NULL DEFAULT 0,
    "対応データ名" TEXT(100) COLLATE NOCASE
);
CREATE INDEX "IX_テーブル名称マスタ_名称" ON "テーブル名称マスタ" ("テーブル名称");
-- A number is never given twice (docs/registry.md): the rows' key.
CREATE UNIQUE INDEX "IX_テーブル名称マスタ_番号" ON "テーブル名称マスタ" ("テーブル番号");
