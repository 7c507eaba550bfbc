-- Staging of the survey data file export: per project, the catalog taxa and
-- the user's unlisted entries the exported rows use, so that the unlisted
-- and literature files carry exactly those. Filled and cleared by the export
-- run; work tables, not survey data (not in the table-number registry).

CREATE TABLE "T_Exp目録情報" (
    "業務コード" INTEGER NOT NULL,
    "目録階層コード" INTEGER NOT NULL,
    "種コード" INTEGER NOT NULL,
    "種名" TEXT(255),
    "特定種フラグ" YESNO NOT NULL DEFAULT 0,
    "異名フラグ" YESNO NOT NULL DEFAULT 0,
    "外来種フラグ" YESNO NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX "UX_T_Exp目録情報" ON "T_Exp目録情報" ("業務コード", "種コード", "目録階層コード");

CREATE TABLE "T_Exp特定種地域指定_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "特定種根拠文献コード" INTEGER,
    "特定種地域指定コード" INTEGER
);
CREATE INDEX "IX_T_Exp特定種地域指定_未掲載" ON "T_Exp特定種地域指定_未掲載" ("業務コード");

CREATE TABLE "T_Exp水系_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "地整都道府県コード" INTEGER,
    "水系コード" INTEGER
);
CREATE INDEX "IX_T_Exp水系_未掲載" ON "T_Exp水系_未掲載" ("業務コード");

CREATE TABLE "T_Exp河川_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "河川Index" INTEGER
);
CREATE INDEX "IX_T_Exp河川_未掲載" ON "T_Exp河川_未掲載" ("業務コード");

CREATE TABLE "T_Expダムマスタ_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "ダムコード" TEXT(10)
);
CREATE INDEX "IX_T_Expダムマスタ_未掲載" ON "T_Expダムマスタ_未掲載" ("業務コード");

CREATE TABLE "T_Exp植生群落_未掲載" (
    "業務コード" INTEGER NOT NULL,
    "植生群落コード" INTEGER
);
CREATE INDEX "IX_T_Exp植生群落_未掲載" ON "T_Exp植生群落_未掲載" ("業務コード");
