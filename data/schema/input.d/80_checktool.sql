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
