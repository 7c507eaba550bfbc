-- Report tables of the bird survey. The aggregation of the group fills them
-- (rows numbered by 出力順 from 1); the report sheets read a project's rows
-- ordered by 出力順.

-- Birds confirmed while moving (移動中等における確認状況一覧表), river and dam edition.
CREATE TABLE "T_鳥類_移動中等における確認状況一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL,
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
    "出力順" INTEGER NOT NULL,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_調査箇所位置図" ON "T_調査箇所位置図" ("業務コード", "出力順");
