-- The characters the platform-dependent character check searches for: one
-- row per character; only rows whose Check is set are searched.
CREATE TABLE "機種依存文字マスタ" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Check" YESNO NOT NULL DEFAULT -1,
    "禁止文字" TEXT(16) NOT NULL
);
