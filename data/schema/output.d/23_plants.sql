-- Report tables of the plant group read by the report sheets.

-- 標本管理一覧表 of plants: the project's specimen register in the order of
-- its 整列番号, with the water system, the district's name and the catalog's
-- names (科名_和名, 科名_学名, 学名) added.
CREATE TABLE "T_植物_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "標本番号" TEXT(255) COLLATE NOCASE,
    "科名_和名" TEXT(255) COLLATE NOCASE,
    "科名_学名" TEXT(255) COLLATE NOCASE,
    "種名" TEXT(255) COLLATE NOCASE,
    "学名" TEXT(255) COLLATE NOCASE,
    "水系名" TEXT(255) COLLATE NOCASE,
    "河川名" TEXT(255) COLLATE NOCASE,
    "地区名" TEXT(255) COLLATE NOCASE,
    "地区番号" TEXT(255) COLLATE NOCASE,
    "採集地の地名" TEXT(255) COLLATE NOCASE,
    "緯度" TEXT(255) COLLATE NOCASE,
    "経度" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_植物_標本管理一覧表" ON "T_植物_標本管理一覧表" ("業務コード", "出力順");
