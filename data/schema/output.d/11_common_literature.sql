-- Report tables of the common pre-survey and field-survey sheets: literature,
-- advice and interviews, the field survey overview, other organisms and the
-- identification literature, and the staff list the interview sheet reads.
-- The edit phase of an aggregation run rewrites a project's rows of each
-- table (業務コード) numbering them by 出力順 from 1; the report sheets read
-- them back in that order.

-- 既往文献一覧表: the existing literature consulted for a project.
CREATE TABLE "T_既往文献一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "文献No" INTEGER,
    "文献名" TEXT(255) COLLATE NOCASE,
    "著者名" TEXT(255) COLLATE NOCASE,
    "発行年" INTEGER,
    "発行元" TEXT(255) COLLATE NOCASE,
    "入手先" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_既往文献一覧表" ON "T_既往文献一覧表" ("業務コード", "出力順");

-- 文献概要記録票: one row per piece of literature with its long texts (the
-- river sheet's three texts and the dam sheet's three).
CREATE TABLE "T_文献概要記録票" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "文献名" TEXT(255) COLLATE NOCASE,
    "著者名" TEXT(255) COLLATE NOCASE,
    "発行年1" INTEGER,
    "発行元" TEXT(255) COLLATE NOCASE,
    "文献の概要" MEMO,
    "重要種特筆すべき種に関する情報" MEMO,
    "その他" MEMO,
    "調査実施状況" MEMO,
    "調査結果" MEMO,
    "重要種に関する情報" MEMO
);
CREATE INDEX "IX_文献概要記録票" ON "T_文献概要記録票" ("業務コード", "出力順");

-- 助言聞き取り等調査票: one row per advice or interview; its staff are the
-- rows of T_調査担当者一覧 with テーブル番号 2006 and 調査地区 = 整列番号.
CREATE TABLE "T_助言聞き取り等調査票" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "相手氏名" TEXT(255) COLLATE NOCASE,
    "相手所属" TEXT(255) COLLATE NOCASE,
    "年月日" DATETIME,
    "時間1" DATETIME,
    "時間2" DATETIME,
    "場所" TEXT(255) COLLATE NOCASE,
    "指導助言の内容" MEMO,
    "重要種などの情報" MEMO,
    "その他" MEMO,
    "生息状況" MEMO,
    "重要種に関する情報" MEMO
);
CREATE INDEX "IX_助言聞き取り等調査票" ON "T_助言聞き取り等調査票" ("業務コード", "出力順");

-- 現地調査結果の概要: the written overview of the field survey results.
CREATE TABLE "T_現地調査結果の概要" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "概要" MEMO,
    "重要種に関する情報" MEMO
);
CREATE INDEX "IX_現地調査結果の概要" ON "T_現地調査結果の概要" ("業務コード", "出力順");

-- その他の生物確認状況一覧表: other organisms confirmed during the field
-- survey, with the catalog's order and family names and scientific name
-- looked up (目名, 科名, 学名), the survey item's and the river's names, and
-- 位置 as the sheet prints it (the bank's name of 左右岸マスタ). The two marks
-- hold -1 (or 1) for yes and 0 for no.
CREATE TABLE "T_その他の生物確認状況一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "No" INTEGER,
    "調査項目名" TEXT(255) COLLATE NOCASE,
    "目名" TEXT(255) COLLATE NOCASE,
    "科名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "写真の有無" SMALLINT DEFAULT 0,
    "標本の有無" SMALLINT DEFAULT 0,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "距離" DOUBLE,
    "距離2" DOUBLE,
    "位置" TEXT(255) COLLATE NOCASE,
    "確認日" DATETIME,
    "確認状況" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_その他の生物確認状況一覧表" ON "T_その他の生物確認状況一覧表" ("業務コード", "出力順");

-- 同定文献一覧表: the literature used to identify the project's species, with
-- the catalogue data of each document (T_同定文献カタログ).
CREATE TABLE "T_同定文献一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "整列番号" INTEGER,
    "文献番号" INTEGER,
    "文献名" TEXT(255) COLLATE NOCASE,
    "著者名" TEXT(255) COLLATE NOCASE,
    "発刊年" INTEGER,
    "発行機関" TEXT(255) COLLATE NOCASE,
    "分類群" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_同定文献一覧表" ON "T_同定文献一覧表" ("業務コード", "出力順");

-- 調査担当者一覧: the persons in charge of every sheet of a project, copied
-- from the input database's list as it is (no 出力順: the rows keep their
-- 整列番号 order); テーブル番号 tells the sheets apart.
CREATE TABLE "T_調査担当者一覧" (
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
CREATE INDEX "IX_調査担当者一覧" ON "T_調査担当者一覧" ("業務コード", "テーブル番号", "調査地区");
