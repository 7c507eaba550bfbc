-- Report tables of the field-survey sheets every group shares: the species
-- confirmed while moving between survey places, the photo list, the photo
-- sheet and the district location maps. The edit phase of an aggregation run
-- fills them (one target row per source row, numbered by 出力順 from 1); the
-- report sheets read a project's rows ordered by 出力順.

-- Species confirmed while moving (移動中等における確認状況一覧表) of every group but birds.
CREATE TABLE "T_移動中等における確認状況一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" INTEGER,
    "種コード" INTEGER,
    "種名" TEXT(255) COLLATE NOCASE,
    "重要種" YESNO NOT NULL DEFAULT 0,
    "特定外来生物" YESNO NOT NULL DEFAULT 0,
    "写真の有無" YESNO NOT NULL DEFAULT 0,
    "標本の有無" YESNO NOT NULL DEFAULT 0,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離" DOUBLE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "調査年月日" DATETIME,
    "確認状況" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_移動中等における確認状況一覧表" ON "T_移動中等における確認状況一覧表" ("業務コード", "出力順");

-- The photo list (写真一覧表): the position as text in 対象位置, its code in 左右岸コード.
CREATE TABLE "T_写真一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "写真区分名" TEXT(255) COLLATE NOCASE,
    "写真表題" TEXT(255) COLLATE NOCASE,
    "説明" LONGTEXT COLLATE NOCASE,
    "撮影年月日" DATETIME,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "地区名" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "対象位置" TEXT(255) COLLATE NOCASE,
    "対象位置その他" TEXT(255) COLLATE NOCASE,
    "左右岸コード" SMALLINT,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_写真一覧表" ON "T_写真一覧表" ("業務コード", "出力順");

-- The photo sheet (写真票): the position as text in 左右岸, its code in 対象位置.
CREATE TABLE "T_写真票" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "写真区分名" TEXT(255) COLLATE NOCASE,
    "写真表題" TEXT(255) COLLATE NOCASE,
    "説明" LONGTEXT COLLATE NOCASE,
    "撮影年月日" DATETIME,
    "地区番号" TEXT(50) COLLATE NOCASE,
    "地区名" TEXT(50) COLLATE NOCASE,
    "距離1" DOUBLE,
    "距離2" DOUBLE,
    "左右岸" TEXT(255) COLLATE NOCASE,
    "対象位置" SMALLINT,
    "対象位置その他" TEXT(255) COLLATE NOCASE,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_写真票" ON "T_写真票" ("業務コード", "出力順");

-- The district location maps (調査地区位置図): one row per map picture of the
-- project's "Tiku" folder.
CREATE TABLE "T_調査地区位置図" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "ファイル名" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_調査地区位置図" ON "T_調査地区位置図" ("業務コード", "出力順");
