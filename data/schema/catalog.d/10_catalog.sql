-- National species catalog: the nine rank tables from phylum (門) down to
-- species (種), the synonyms of the species, and the catalog view 目録.
--
-- Every taxon carries its own code, its Japanese name (和名 column), its
-- scientific name at its rank (name column), the code of its parent in the
-- rank directly above, its position in the catalog order (整列番号, counted
-- from 1 within each rank table in taxonomic order), the seven survey-group
-- flags and a withdrawn flag (削除フラグ). Official codes stay below
-- 90000000; codes from 90000001 up belong to the user's own registrations in
-- the input database. The catalog is read only to the programs.

-- Phyla of the species catalog, the top of the nine ranks.
CREATE TABLE "門" (
    "門コード" INTEGER NOT NULL,
    "門和名" TEXT(255),
    "門" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("門コード")
);
CREATE INDEX "IX_門_門和名" ON "門" ("門和名");
CREATE INDEX "IX_門_門" ON "門" ("門");
CREATE INDEX "IX_門_整列番号" ON "門" ("整列番号");

-- Subphyla, each under its phylum; a phylum without subphyla has one unnamed row here so that every lineage reaches the species.
CREATE TABLE "亜門" (
    "亜門コード" INTEGER NOT NULL,
    "門コード" INTEGER NOT NULL,
    "亜門和名" TEXT(255),
    "亜門" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("亜門コード")
);
CREATE INDEX "IX_亜門_門コード" ON "亜門" ("門コード");
CREATE INDEX "IX_亜門_亜門和名" ON "亜門" ("亜門和名");
CREATE INDEX "IX_亜門_亜門" ON "亜門" ("亜門");
CREATE INDEX "IX_亜門_整列番号" ON "亜門" ("整列番号");

-- Classes, each under its subphylum row.
CREATE TABLE "綱" (
    "綱コード" INTEGER NOT NULL,
    "亜門コード" INTEGER NOT NULL,
    "綱和名" TEXT(255),
    "綱" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("綱コード")
);
CREATE INDEX "IX_綱_亜門コード" ON "綱" ("亜門コード");
CREATE INDEX "IX_綱_綱和名" ON "綱" ("綱和名");
CREATE INDEX "IX_綱_綱" ON "綱" ("綱");
CREATE INDEX "IX_綱_整列番号" ON "綱" ("整列番号");

-- Subclasses, each under its class; a class without subclasses has one unnamed row here.
CREATE TABLE "亜綱" (
    "亜綱コード" INTEGER NOT NULL,
    "綱コード" INTEGER NOT NULL,
    "亜綱和名" TEXT(255),
    "亜綱" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("亜綱コード")
);
CREATE INDEX "IX_亜綱_綱コード" ON "亜綱" ("綱コード");
CREATE INDEX "IX_亜綱_亜綱和名" ON "亜綱" ("亜綱和名");
CREATE INDEX "IX_亜綱_亜綱" ON "亜綱" ("亜綱");
CREATE INDEX "IX_亜綱_整列番号" ON "亜綱" ("整列番号");

-- Orders, each under its subclass row.
CREATE TABLE "目" (
    "目コード" INTEGER NOT NULL,
    "亜綱コード" INTEGER NOT NULL,
    "目和名" TEXT(255),
    "目" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("目コード")
);
CREATE INDEX "IX_目_亜綱コード" ON "目" ("亜綱コード");
CREATE INDEX "IX_目_目和名" ON "目" ("目和名");
CREATE INDEX "IX_目_目" ON "目" ("目");
CREATE INDEX "IX_目_整列番号" ON "目" ("整列番号");

-- Families, each under its order.
CREATE TABLE "科" (
    "科コード" INTEGER NOT NULL,
    "目コード" INTEGER NOT NULL,
    "科和名" TEXT(255),
    "科" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("科コード")
);
CREATE INDEX "IX_科_目コード" ON "科" ("目コード");
CREATE INDEX "IX_科_科和名" ON "科" ("科和名");
CREATE INDEX "IX_科_科" ON "科" ("科");
CREATE INDEX "IX_科_整列番号" ON "科" ("整列番号");

-- Subfamilies, each under its family; a family without subfamilies has one unnamed row here.
CREATE TABLE "亜科" (
    "亜科コード" INTEGER NOT NULL,
    "科コード" INTEGER NOT NULL,
    "亜科和名" TEXT(255),
    "亜科" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("亜科コード")
);
CREATE INDEX "IX_亜科_科コード" ON "亜科" ("科コード");
CREATE INDEX "IX_亜科_亜科和名" ON "亜科" ("亜科和名");
CREATE INDEX "IX_亜科_亜科" ON "亜科" ("亜科");
CREATE INDEX "IX_亜科_整列番号" ON "亜科" ("整列番号");

-- Genera, each under its subfamily row. The Japanese genus name is kept without the trailing 属.
CREATE TABLE "属" (
    "属コード" INTEGER NOT NULL,
    "亜科コード" INTEGER NOT NULL,
    "属和名" TEXT(255),
    "属" TEXT(255),
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("属コード")
);
CREATE INDEX "IX_属_亜科コード" ON "属" ("亜科コード");
CREATE INDEX "IX_属_属和名" ON "属" ("属和名");
CREATE INDEX "IX_属_属" ON "属" ("属");
CREATE INDEX "IX_属_整列番号" ON "属" ("整列番号");

-- Species and infraspecific taxa, each under its genus. 学名 is the full name without author; 種小名, 亜種小名, 変種小名 and 品種小名 are the single epithets; 生物種細分類コード tells the level of the name: 0 species, 1 subspecies, 2 variety, 3 forma.
CREATE TABLE "種" (
    "種コード" INTEGER NOT NULL,
    "属コード" INTEGER NOT NULL,
    "種和名" TEXT(255),
    "種小名" TEXT(255),
    "学名" TEXT(255),
    "亜種小名" TEXT(255),
    "変種小名" TEXT(255),
    "品種小名" TEXT(255),
    "生物種細分類コード" TEXT(1) NOT NULL DEFAULT '0',
    "整列番号" INTEGER NOT NULL,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("種コード")
);
CREATE INDEX "IX_種_属コード" ON "種" ("属コード");
CREATE INDEX "IX_種_種和名" ON "種" ("種和名");
CREATE INDEX "IX_種_種小名" ON "種" ("種小名");
CREATE INDEX "IX_種_学名" ON "種" ("学名");
CREATE INDEX "IX_種_亜種小名" ON "種" ("亜種小名");
CREATE INDEX "IX_種_変種小名" ON "種" ("変種小名");
CREATE INDEX "IX_種_品種小名" ON "種" ("品種小名");
CREATE INDEX "IX_種_整列番号" ON "種" ("整列番号");

-- Synonyms (Japanese names no longer accepted, or names in common use) of the
-- catalog species; 整列番号 numbers the synonyms over the whole table.
CREATE TABLE "異名" (
    "種コード" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL,
    "異名和名" TEXT(255),
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("種コード", "整列番号")
);
CREATE INDEX "IX_異名_異名和名" ON "異名" ("異名和名");
CREATE INDEX "IX_異名_整列番号" ON "異名" ("整列番号");

-- The catalog as one sheet: one row for each species, and one row for every higher
-- taxon that has no taxon below it, with the codes, the scientific names and
-- the Japanese names of all nine ranks side by side. Looking up a taxon of any
-- rank takes the first row whose code at that rank matches.
CREATE VIEW "目録" AS
SELECT
    "種"."種コード" AS "種コード",
    "属"."属コード" AS "属コード",
    "亜科"."亜科コード" AS "亜科コード",
    "科"."科コード" AS "科コード",
    "目"."目コード" AS "目コード",
    "亜綱"."亜綱コード" AS "亜綱コード",
    "綱"."綱コード" AS "綱コード",
    "亜門"."亜門コード" AS "亜門コード",
    "門"."門コード" AS "門コード",
    "種"."学名" AS "学名",
    "属"."属" AS "属",
    "亜科"."亜科" AS "亜科",
    "科"."科" AS "科",
    "目"."目" AS "目",
    "亜綱"."亜綱" AS "亜綱",
    "綱"."綱" AS "綱",
    "亜門"."亜門" AS "亜門",
    "門"."門" AS "門",
    "種"."種和名" AS "種和名",
    "属"."属和名" AS "属和名",
    "亜科"."亜科和名" AS "亜科和名",
    "科"."科和名" AS "科和名",
    "目"."目和名" AS "目和名",
    "亜綱"."亜綱和名" AS "亜綱和名",
    "綱"."綱和名" AS "綱和名",
    "亜門"."亜門和名" AS "亜門和名",
    "門"."門和名" AS "門和名"
    FROM "門"
    LEFT JOIN "亜門" ON "亜門"."門コード" = "門"."門コード"
    LEFT JOIN "綱" ON "綱"."亜門コード" = "亜門"."亜門コード"
    LEFT JOIN "亜綱" ON "亜綱"."綱コード" = "綱"."綱コード"
    LEFT JOIN "目" ON "目"."亜綱コード" = "亜綱"."亜綱コード"
    LEFT JOIN "科" ON "科"."目コード" = "目"."目コード"
    LEFT JOIN "亜科" ON "亜科"."科コード" = "科"."科コード"
    LEFT JOIN "属" ON "属"."亜科コード" = "亜科"."亜科コード"
    LEFT JOIN "種" ON "種"."属コード" = "属"."属コード"
    ORDER BY "門"."整列番号", "亜門"."整列番号", "綱"."整列番号", "亜綱"."整列番号", "目"."整列番号", "科"."整列番号", "亜科"."整列番号", "属"."整列番号", "種"."整列番号";

-- Numbering exceptions: species of one survey group that the species lists
-- count under one number (対応番号) for a span of survey years (an end year
-- of 0 or none means no end). 対応番号 0 forms no group.
CREATE TABLE "ナンバリング例外" (
    "分野" SMALLINT NOT NULL,
    "対応番号" INTEGER NOT NULL DEFAULT 0,
    "適用開始年度" SMALLINT,
    "適用終了年度" SMALLINT,
    "種コード" INTEGER NOT NULL,
    "種名" TEXT(255)
);
CREATE INDEX "IX_ナンバリング例外_分野" ON "ナンバリング例外" ("分野");
CREATE INDEX "IX_ナンバリング例外_対応番号" ON "ナンバリング例外" ("対応番号");
-- A species counts under a number once for a span of years: the rows' key.
CREATE UNIQUE INDEX "UX_ナンバリング例外_種" ON "ナンバリング例外" ("分野", "対応番号", "種コード", "適用開始年度");
