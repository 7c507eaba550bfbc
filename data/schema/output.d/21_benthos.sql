-- Report tables of the benthic-animal group read by the report sheets.

-- 標本管理一覧表 of benthic animals: the project's specimen register with the
-- district's name and the name of the survey-target environment class
-- (調査対象環境区分名, "1.瀬" …) added, one row per specimen.
CREATE TABLE "T_底生動物_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "分類群" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "コドラート番号" INTEGER,
    "調査対象環境区分名" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "備考" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_底生動物_標本管理一覧表" ON "T_底生動物_標本管理一覧表" ("業務コード", "出力順");
