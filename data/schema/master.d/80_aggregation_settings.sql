-- Names the collect phase of the aggregation run writes beside the codes it
-- copies: the target column 名称フィールド名 (a column of a copy that its
-- source table lacks) takes the name columns (マスタ名称フィールド, joined with
-- a blank) of the row of マスタテーブル whose code columns
-- (マスタコードフィールド) equal the source row's コードフィールド, in the same
-- order (comma-separated lists). One row per name column: a name column
-- means the same lookup in every copy. A master table the master database
-- lacks is read from the input database (the users' additions).
CREATE TABLE "集計マスタ設定" (
    "名称フィールド名" TEXT(255) NOT NULL,
    "コードフィールド" TEXT(255) NOT NULL,
    "マスタテーブル" TEXT(255) NOT NULL,
    "マスタコードフィールド" TEXT(255) NOT NULL,
    "マスタ名称フィールド" TEXT(255) NOT NULL,
    "備考" TEXT(255),
    PRIMARY KEY ("名称フィールド名")
);
