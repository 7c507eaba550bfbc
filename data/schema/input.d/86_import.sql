-- Work tables of the survey data file import: per project (業務コード), the
-- pairs (code in the file, code in this database) of the entries an import
-- mapped or added, read by the field conversions of the later tables of the
-- same import. Emptied for the project when its import starts; work tables,
-- not survey data (not in the table-number registry).

CREATE TABLE "T_Inp水系_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "地整都道府県コード" INTEGER,
    "Csv水系コード" TEXT(20),
    "水系コード" TEXT(20)
);
CREATE INDEX "IX_T_Inp水系_未掲載" ON "T_Inp水系_未掲載" ("業務コード", "Csv水系コード");

CREATE TABLE "T_Inp河川_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "Csv河川Index" TEXT(20),
    "河川Index" TEXT(20)
);
CREATE INDEX "IX_T_Inp河川_未掲載" ON "T_Inp河川_未掲載" ("業務コード", "Csv河川Index");

CREATE TABLE "T_Inpダムマスタ_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "Csvダムコード" TEXT(20),
    "ダムコード" TEXT(20)
);
CREATE INDEX "IX_T_Inpダムマスタ_未掲載" ON "T_Inpダムマスタ_未掲載" ("業務コード", "Csvダムコード");

CREATE TABLE "T_Inp目録情報" (
    "業務コード" INTEGER NOT NULL,
    "目録階層コード" INTEGER,
    "Csv種コード" TEXT(20),
    "種コード" TEXT(20)
);
CREATE INDEX "IX_T_Inp目録情報" ON "T_Inp目録情報" ("業務コード", "Csv種コード");

CREATE TABLE "T_Inp異名_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "Csv整列番号" TEXT(20),
    "整列番号" TEXT(20)
);
CREATE INDEX "IX_T_Inp異名_未掲載" ON "T_Inp異名_未掲載" ("業務コード", "Csv整列番号");

CREATE TABLE "T_Inp外来種_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "Csv整列番号" TEXT(20),
    "整列番号" TEXT(20)
);
CREATE INDEX "IX_T_Inp外来種_未掲載" ON "T_Inp外来種_未掲載" ("業務コード", "Csv整列番号");

CREATE TABLE "T_Inp植生群落_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "Csv植生群落コード" TEXT(20),
    "植生群落コード" TEXT(20)
);
CREATE INDEX "IX_T_Inp植生群落_未掲載" ON "T_Inp植生群落_未掲載" ("業務コード", "Csv植生群落コード");

CREATE TABLE "T_Inp特定種_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "Csv整列番号" TEXT(20),
    "整列番号" TEXT(20)
);
CREATE INDEX "IX_T_Inp特定種_未掲載" ON "T_Inp特定種_未掲載" ("業務コード", "Csv整列番号");

CREATE TABLE "T_Inp特定種地域指定_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "Csv特定種地域指定コード" TEXT(20),
    "特定種地域指定コード" TEXT(20)
);
CREATE INDEX "IX_T_Inp特定種地域指定_未掲載" ON "T_Inp特定種地域指定_未掲載" ("業務コード", "Csv特定種地域指定コード");

CREATE TABLE "T_Inp同定文献カタログ" (
    "業務コード" INTEGER NOT NULL,
    "Csv文献コード" TEXT(20),
    "文献コード" TEXT(20)
);
CREATE INDEX "IX_T_Inp同定文献カタログ" ON "T_Inp同定文献カタログ" ("業務コード", "Csv文献コード");

-- One row per AutoNumber value an import met: the value in the file and the
-- number this database gave the row.
CREATE TABLE "T_Inpオートナンバー" (
    "業務コード" INTEGER NOT NULL,
    "TableNo" INTEGER,
    "FieldIndex" INTEGER,
    "DataIndex" INTEGER,
    "テーブル名" TEXT(64),
    "フィールド名" TEXT(64),
    "Csvコード" TEXT(20),
    "新コード" INTEGER
);
CREATE INDEX "IX_T_Inpオートナンバー" ON "T_Inpオートナンバー" ("業務コード", "テーブル名", "フィールド名", "Csvコード");

-- How the entries of the unlisted-entry file (and the identification
-- literature of the literature file) are matched and numbered: the code
-- field, the work table and its two columns, up to five check fields that
-- identify an entry (type 0 text, other number) and the official master.
CREATE TABLE "インポート未掲載設定" (
    "テーブル名" TEXT(64) NOT NULL,
    "フィールド名" TEXT(64) NOT NULL,
    "インポート用テーブル名" TEXT(64),
    "元フィールド名" TEXT(64),
    "新フィールド名" TEXT(64),
    "Checkフィールド1" TEXT(64),
    "CheckフィールドType1" INTEGER NOT NULL DEFAULT 0,
    "Checkフィールド2" TEXT(64),
    "CheckフィールドType2" INTEGER NOT NULL DEFAULT 0,
    "Checkフィールド3" TEXT(64),
    "CheckフィールドType3" INTEGER NOT NULL DEFAULT 0,
    "Checkフィールド4" TEXT(64),
    "CheckフィールドType4" INTEGER NOT NULL DEFAULT 0,
    "Checkフィールド5" TEXT(64),
    "CheckフィールドType5" INTEGER NOT NULL DEFAULT 0,
    "マスタテーブル名" TEXT(64),
    PRIMARY KEY ("テーブル名")
);

-- How an imported field is converted, per exported table (分類, TableNo of
-- エクスポート設定). 画像 not 0: the value names a picture of that kind. 画像 0:
-- the value is replaced by コードフィールド of the 変換用テーブル row whose
-- 変換フィールドk equal the record's キーフィールド名k values (a キーフィールド名k
-- without 変換フィールドk is a literal condition); with T_Inpオートナンバー the
-- rows of AutoTableName.AutoFieldName are meant.
CREATE TABLE "インポートフィールド設定" (
    "分類" INTEGER NOT NULL,
    "TableNo" INTEGER NOT NULL,
    "フィールド名" TEXT(64) NOT NULL,
    "画像" INTEGER NOT NULL DEFAULT 0,
    "変換用テーブル" TEXT(64),
    "コードフィールド" TEXT(64),
    "キーフィールド名1" TEXT(255),
    "キーフィールド名2" TEXT(255),
    "キーフィールド名3" TEXT(255),
    "キーフィールド名4" TEXT(255),
    "キーフィールド名5" TEXT(255),
    "キーフィールド名6" TEXT(255),
    "キーフィールド名7" TEXT(255),
    "変換フィールド1" TEXT(64),
    "変換フィールド2" TEXT(64),
    "変換フィールド3" TEXT(64),
    "変換フィールド4" TEXT(64),
    "変換フィールド5" TEXT(64),
    "変換フィールド6" TEXT(64),
    "変換フィールド7" TEXT(64),
    "AutoTableName" TEXT(64),
    "AutoFieldName" TEXT(64),
    PRIMARY KEY ("分類", "TableNo", "フィールド名")
);

-- The mark of each project's last committed import: the import writes the
-- mark of its backup of the project's data folder (DataPath/K_BK/, whose
-- file .import-mark holds the same mark) in the transaction it commits. A
-- backup found later is put back only when its mark is not here (its import
-- did not commit); otherwise it is only removed. A database set built before
-- this table existed gets it from the first import, which takes this very
-- statement from here (AddShippedTable): the table has this one definition.
CREATE TABLE "T_取込確定印" (
    "調査管理番号" TEXT(50) COLLATE NOCASE PRIMARY KEY,
    "印" TEXT(40) NOT NULL
);
