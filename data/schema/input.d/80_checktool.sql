-- Tables of the checking tool, kept by the ordering party; neither is survey
-- data: not in the table-number registry, never exported.

-- The verifier sign-off: one row (整理番号 1) that the sign-off window keeps and
-- every exported header file carries.
CREATE TABLE "一次チェック照査者" (
    "整理番号" INTEGER PRIMARY KEY,
    "照査日" DATETIME,
    "照査者" TEXT(100),
    "担当者" TEXT(100),
    "DB管理責任者" TEXT(100)
);

-- The check history: one row per project, kind and edition (履歴分類コード 1 is
-- the check result sheet the import shows). Each save of the sheet copies the
-- project's header columns (typed as in T_調査基本情報), stores the five
-- confirmations and the three automatic results, counts up 出力回数 and
-- stamps 最終出力日 (date only). The print window lists and prints from it.
CREATE TABLE "一次チェック履歴" (
    "業務コード" INTEGER NOT NULL,
    "システムモード" INTEGER NOT NULL,
    "履歴分類コード" SMALLINT NOT NULL,
    "出力回数" SMALLINT,
    "分野コード" SMALLINT,
    "調査年度" SMALLINT,
    "業務名" TEXT(255) COLLATE NOCASE,
    "地整コード" SMALLINT,
    "水系コード" SMALLINT,
    "河川コード" INTEGER,
    "入力業者名" TEXT(255) COLLATE NOCASE,
    "入力者所属" TEXT(255) COLLATE NOCASE,
    "入力者氏名" TEXT(255) COLLATE NOCASE,
    "住所" TEXT(255) COLLATE NOCASE,
    "調査名フラグ" YESNO NOT NULL DEFAULT 0,
    "対象河川フラグ" YESNO NOT NULL DEFAULT 0,
    "発注機関フラグ" YESNO NOT NULL DEFAULT 0,
    "調査年度フラグ" YESNO NOT NULL DEFAULT 0,
    "調査種別フラグ" YESNO NOT NULL DEFAULT 0,
    "文字数値整合性フラグ" YESNO NOT NULL DEFAULT 0,
    "地図フォーマットフラグ" YESNO NOT NULL DEFAULT 0,
    "写真_図面の有無フラグ" YESNO NOT NULL DEFAULT 0,
    "最終出力日" DATETIME
);
CREATE UNIQUE INDEX "UX_一次チェック履歴" ON "一次チェック履歴" ("業務コード", "履歴分類コード", "システムモード");
