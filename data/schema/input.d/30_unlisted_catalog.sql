-- The user's own additions to the species catalog: one table per catalog rank
-- for taxa the catalog does not list, and one table of added synonyms. They
-- serve every project (no 業務コード). Codes of registered taxa start at
-- 90000001 and are unique within their rank table; the same number may occur
-- in two rank tables, the rank tells them apart. A registered taxon hangs
-- under a parent of the rank above (official or registered) and takes its
-- place in the catalog order next to an anchor taxon of its own rank
-- (追加位置<rank>コード) at an offset (相対追加位置: below 0 above the anchor,
-- above 0 below it, 0 for a taxon that is its own anchor). While
-- 正規<rank>コード is 0 or Null the taxon counts as unlisted.

-- Taxa of rank 門 that the user registered.
CREATE TABLE "門_未掲載" (
    "門コード" INTEGER NOT NULL,
    "門和名" TEXT(255),
    "門" TEXT(255),
    "追加位置門コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規門コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("門コード")
);
CREATE INDEX "IX_門_未掲載_門和名" ON "門_未掲載" ("門和名");
CREATE INDEX "IX_門_未掲載_門" ON "門_未掲載" ("門");
CREATE INDEX "IX_門_未掲載_追加位置門コード" ON "門_未掲載" ("追加位置門コード");
CREATE INDEX "IX_門_未掲載_正規門コード" ON "門_未掲載" ("正規門コード");

-- Taxa of rank 亜門 that the user registered.
CREATE TABLE "亜門_未掲載" (
    "亜門コード" INTEGER NOT NULL,
    "亜門和名" TEXT(255),
    "亜門" TEXT(255),
    "門コード" INTEGER,
    "追加位置亜門コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規亜門コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("亜門コード")
);
CREATE INDEX "IX_亜門_未掲載_門コード" ON "亜門_未掲載" ("門コード");
CREATE INDEX "IX_亜門_未掲載_亜門和名" ON "亜門_未掲載" ("亜門和名");
CREATE INDEX "IX_亜門_未掲載_亜門" ON "亜門_未掲載" ("亜門");
CREATE INDEX "IX_亜門_未掲載_追加位置亜門コード" ON "亜門_未掲載" ("追加位置亜門コード");
CREATE INDEX "IX_亜門_未掲載_正規亜門コード" ON "亜門_未掲載" ("正規亜門コード");

-- Taxa of rank 綱 that the user registered.
CREATE TABLE "綱_未掲載" (
    "綱コード" INTEGER NOT NULL,
    "綱和名" TEXT(255),
    "綱" TEXT(255),
    "亜門コード" INTEGER,
    "追加位置綱コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規綱コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("綱コード")
);
CREATE INDEX "IX_綱_未掲載_亜門コード" ON "綱_未掲載" ("亜門コード");
CREATE INDEX "IX_綱_未掲載_綱和名" ON "綱_未掲載" ("綱和名");
CREATE INDEX "IX_綱_未掲載_綱" ON "綱_未掲載" ("綱");
CREATE INDEX "IX_綱_未掲載_追加位置綱コード" ON "綱_未掲載" ("追加位置綱コード");
CREATE INDEX "IX_綱_未掲載_正規綱コード" ON "綱_未掲載" ("正規綱コード");

-- Taxa of rank 亜綱 that the user registered.
CREATE TABLE "亜綱_未掲載" (
    "亜綱コード" INTEGER NOT NULL,
    "亜綱和名" TEXT(255),
    "亜綱" TEXT(255),
    "綱コード" INTEGER,
    "追加位置亜綱コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規亜綱コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("亜綱コード")
);
CREATE INDEX "IX_亜綱_未掲載_綱コード" ON "亜綱_未掲載" ("綱コード");
CREATE INDEX "IX_亜綱_未掲載_亜綱和名" ON "亜綱_未掲載" ("亜綱和名");
CREATE INDEX "IX_亜綱_未掲載_亜綱" ON "亜綱_未掲載" ("亜綱");
CREATE INDEX "IX_亜綱_未掲載_追加位置亜綱コード" ON "亜綱_未掲載" ("追加位置亜綱コード");
CREATE INDEX "IX_亜綱_未掲載_正規亜綱コード" ON "亜綱_未掲載" ("正規亜綱コード");

-- Taxa of rank 目 that the user registered.
CREATE TABLE "目_未掲載" (
    "目コード" INTEGER NOT NULL,
    "目和名" TEXT(255),
    "目" TEXT(255),
    "亜綱コード" INTEGER,
    "追加位置目コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規目コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("目コード")
);
CREATE INDEX "IX_目_未掲載_亜綱コード" ON "目_未掲載" ("亜綱コード");
CREATE INDEX "IX_目_未掲載_目和名" ON "目_未掲載" ("目和名");
CREATE INDEX "IX_目_未掲載_目" ON "目_未掲載" ("目");
CREATE INDEX "IX_目_未掲載_追加位置目コード" ON "目_未掲載" ("追加位置目コード");
CREATE INDEX "IX_目_未掲載_正規目コード" ON "目_未掲載" ("正規目コード");

-- Taxa of rank 科 that the user registered.
CREATE TABLE "科_未掲載" (
    "科コード" INTEGER NOT NULL,
    "科和名" TEXT(255),
    "科" TEXT(255),
    "目コード" INTEGER,
    "追加位置科コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規科コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("科コード")
);
CREATE INDEX "IX_科_未掲載_目コード" ON "科_未掲載" ("目コード");
CREATE INDEX "IX_科_未掲載_科和名" ON "科_未掲載" ("科和名");
CREATE INDEX "IX_科_未掲載_科" ON "科_未掲載" ("科");
CREATE INDEX "IX_科_未掲載_追加位置科コード" ON "科_未掲載" ("追加位置科コード");
CREATE INDEX "IX_科_未掲載_正規科コード" ON "科_未掲載" ("正規科コード");

-- Taxa of rank 亜科 that the user registered.
CREATE TABLE "亜科_未掲載" (
    "亜科コード" INTEGER NOT NULL,
    "亜科和名" TEXT(255),
    "亜科" TEXT(255),
    "科コード" INTEGER,
    "追加位置亜科コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規亜科コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("亜科コード")
);
CREATE INDEX "IX_亜科_未掲載_科コード" ON "亜科_未掲載" ("科コード");
CREATE INDEX "IX_亜科_未掲載_亜科和名" ON "亜科_未掲載" ("亜科和名");
CREATE INDEX "IX_亜科_未掲載_亜科" ON "亜科_未掲載" ("亜科");
CREATE INDEX "IX_亜科_未掲載_追加位置亜科コード" ON "亜科_未掲載" ("追加位置亜科コード");
CREATE INDEX "IX_亜科_未掲載_正規亜科コード" ON "亜科_未掲載" ("正規亜科コード");

-- Taxa of rank 属 that the user registered.
CREATE TABLE "属_未掲載" (
    "属コード" INTEGER NOT NULL,
    "属和名" TEXT(255),
    "属" TEXT(255),
    "亜科コード" INTEGER,
    "追加位置属コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規属コード" INTEGER DEFAULT 0,
    PRIMARY KEY ("属コード")
);
CREATE INDEX "IX_属_未掲載_亜科コード" ON "属_未掲載" ("亜科コード");
CREATE INDEX "IX_属_未掲載_属和名" ON "属_未掲載" ("属和名");
CREATE INDEX "IX_属_未掲載_属" ON "属_未掲載" ("属");
CREATE INDEX "IX_属_未掲載_追加位置属コード" ON "属_未掲載" ("追加位置属コード");
CREATE INDEX "IX_属_未掲載_正規属コード" ON "属_未掲載" ("正規属コード");

-- Taxa of rank 種 that the user registered.
CREATE TABLE "種_未掲載" (
    "種コード" INTEGER NOT NULL,
    "種和名" TEXT(255),
    "種小名" TEXT(255),
    "属コード" INTEGER,
    "追加位置種コード" INTEGER,
    "相対追加位置" SMALLINT NOT NULL DEFAULT 0,
    "同定文献" TEXT(255),
    "文献コード" INTEGER DEFAULT -1,
    "魚類" YESNO NOT NULL DEFAULT 0,
    "底生" YESNO NOT NULL DEFAULT 0,
    "植物" YESNO NOT NULL DEFAULT 0,
    "鳥類" YESNO NOT NULL DEFAULT 0,
    "両爬哺" YESNO NOT NULL DEFAULT 0,
    "昆虫" YESNO NOT NULL DEFAULT 0,
    "プランクトン" YESNO NOT NULL DEFAULT 0,
    "追加日" DATETIME,
    "正規種コード" INTEGER DEFAULT 0,
    "学名" TEXT(255),
    "亜種小名" TEXT(255),
    "変種小名" TEXT(255),
    "品種小名" TEXT(255),
    "生物種細分類コード" TEXT(1) DEFAULT '0',
    PRIMARY KEY ("種コード")
);
CREATE INDEX "IX_種_未掲載_属コード" ON "種_未掲載" ("属コード");
CREATE INDEX "IX_種_未掲載_種和名" ON "種_未掲載" ("種和名");
CREATE INDEX "IX_種_未掲載_種小名" ON "種_未掲載" ("種小名");
CREATE INDEX "IX_種_未掲載_追加位置種コード" ON "種_未掲載" ("追加位置種コード");
CREATE INDEX "IX_種_未掲載_正規種コード" ON "種_未掲載" ("正規種コード");
CREATE INDEX "IX_種_未掲載_学名" ON "種_未掲載" ("学名");

-- Synonyms the user added to a species, official or registered; 整列番号 is
-- given from one running number over the whole table.
CREATE TABLE "異名_未掲載" (
    "種コード" INTEGER NOT NULL,
    "整列番号" INTEGER NOT NULL,
    "異名和名" TEXT(255),
    "追加日" DATETIME,
    "削除フラグ" YESNO NOT NULL DEFAULT 0,
    PRIMARY KEY ("種コード", "整列番号")
);
CREATE INDEX "IX_異名_未掲載_異名和名" ON "異名_未掲載" ("異名和名");
CREATE INDEX "IX_異名_未掲載_整列番号" ON "異名_未掲載" ("整列番号");
