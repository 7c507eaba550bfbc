-- Report tables of the fish group read by the report sheets.

-- 標本管理一覧表 of fish: the project's specimen register with the water
-- system, the district's name and the catalog's names (科名_和名, 科名_学名,
-- 学名) added, one row per specimen in the register's order.
CREATE TABLE "T_魚類_標本管理一覧表" (
    "業務コード" INTEGER NOT NULL,
    "出力順" INTEGER NOT NULL DEFAULT 0,
    "保管番号" TEXT(255) COLLATE NOCASE,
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
    "個体数" INTEGER,
    "雌" INTEGER,
    "雄" INTEGER,
    "採集者氏名" TEXT(255) COLLATE NOCASE,
    "採集者所属" TEXT(255) COLLATE NOCASE,
    "採集年月日1" DATETIME,
    "同定者氏名" TEXT(255) COLLATE NOCASE,
    "同定者所属" TEXT(255) COLLATE NOCASE,
    "同定年月日1" DATETIME,
    "備考" TEXT(255) COLLATE NOCASE,
    "標本の形式" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "IX_魚類_標本管理一覧表" ON "T_魚類_標本管理一覧表" ("業務コード", "出力順");
