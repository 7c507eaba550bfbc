-- The highest code ever given out for the user's registrations, per table and
-- range (0 for the unlisted taxon tables, the vegetation class for added plant
-- communities). A new code is taken above both this number and the highest
-- code present, so the code of a deleted entry never goes to another one.
CREATE TABLE "T_発行済コード" (
    "テーブル名" TEXT(64) NOT NULL,
    "範囲" INTEGER NOT NULL DEFAULT 0,
    "最終コード" INTEGER NOT NULL,
    PRIMARY KEY ("テーブル名", "範囲")
);
