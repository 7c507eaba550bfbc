-- Settings of the survey data file set: which tables a set carries, in which
-- CSV file and order, which coded fields gain a name column, which fields an
-- edition keeps out, the picture folders by kind, the owners of parents a set
-- does not carry, and the tables the platform-dependent character check
-- searches. The input database sees them through its link to this file.

-- One row per exportable table. 分類: 1 basic file, 2 literature file,
-- 3 unlisted-entry file. The group columns are named by 分野名Ｓ of 分野マスタ
-- (環境基図 for the environment base map); 河川 and ダム湖 are the editions.
CREATE TABLE "エクスポート設定" (
    "分類" INTEGER NOT NULL,
    "TableNo" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL,
    "テーブル名" TEXT(64) NOT NULL,
    "親テーブル名" TEXT(64),
    "接続フィールド名" TEXT(64),
    "ORDER句" TEXT(255),
    "追加フィールド1" TEXT(64),
    "追加フィールド2" TEXT(64),
    "追加フィールド3" TEXT(64),
    "追加フィールド4" TEXT(64),
    "追加フィールド5" TEXT(64),
    "追加フィールド6" TEXT(64),
    "河川" YESNO NOT NULL DEFAULT 0,
    "ダム湖" YESNO NOT NULL DEFAULT 0,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "環境基図" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("分類", "TableNo")
);
CREATE INDEX "IX_エクスポート設定_整列番号" ON "エクスポート設定" ("整列番号");

-- Name and picture rules per exported field. 画像 not 0: フィールド名1 holds a
-- picture file name of that kind (エクスポート画像フォルダ.種別コード); 0: a name
-- rule whose name column is 名称フィールド, looked up in マスタテーブル by
-- コードフィールド1 (and コードフィールド2 with フィールド名2). With several rules
-- for one field, the row's キーフィールド名 value picks the rule whose
-- キーフィールド値 it equals.
CREATE TABLE "エクスポートフィールド設定" (
    "分類" INTEGER NOT NULL,
    "TableNo" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL DEFAULT 0,
    "フィールド名1" TEXT(64) NOT NULL,
    "フィールド名2" TEXT(64),
    "画像" INTEGER NOT NULL DEFAULT 0,
    "名称フィールド" TEXT(64),
    "マスタテーブル" TEXT(64),
    "コードフィールド1" TEXT(64),
    "コードフィールド2" TEXT(64),
    "キーフィールド名" TEXT(64),
    "キーフィールド値" TEXT(64)
);
CREATE INDEX "IX_エクスポートフィールド設定_表" ON "エクスポートフィールド設定" ("分類", "TableNo", "フィールド名1");
-- A rule is one place of a table's list: the rows' key.
CREATE UNIQUE INDEX "UX_エクスポートフィールド設定_整列番号" ON "エクスポートフィールド設定" ("分類", "TableNo", "整列番号");

-- Fields an edition keeps out of the CSV files (edition column False).
CREATE TABLE "エクスポート出力フィールド" (
    "テーブル名" TEXT(64) NOT NULL,
    "フィールド名" TEXT(64) NOT NULL,
    "河川" YESNO NOT NULL DEFAULT -1,
    "ダム湖" YESNO NOT NULL DEFAULT -1,
    "備考" TEXT(255),
    PRIMARY KEY ("テーブル名", "フィールド名")
);

-- The sub-folder of each picture kind, below the project's data folder and
-- below "Pic" of a set.
CREATE TABLE "エクスポート画像フォルダ" (
    "種別コード" INTEGER NOT NULL PRIMARY KEY,
    "フォルダ名" TEXT(64) NOT NULL,
    "備考" TEXT(255)
);

-- Owners of parents a set does not carry (read by the import).
CREATE TABLE "インポート調査設定作成" (
    "分類" INTEGER NOT NULL,
    "TableNo" INTEGER NOT NULL,
    "OwnerTable" TEXT(64) NOT NULL,
    PRIMARY KEY ("分類", "TableNo")
);

-- The tables the platform-dependent character check searches.
CREATE TABLE "機種依存チェック対象テーブル" (
    "分類" INTEGER NOT NULL,
    "TableNo" INTEGER NOT NULL,
    "機種依存文字チェック" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("分類", "TableNo")
);
