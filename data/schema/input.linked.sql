-- Saved queries of the input database that join tables of the master or
-- catalog database. Jet SQL; created as TEMP views when the input database
-- is opened with its linked files.

-- The update stamps of every project with the table names and display names.
CREATE VIEW Q_データ更新一覧 AS
SELECT T_データ更新日.業務コード, T_データ更新日.テーブル番号, テーブル名称マスタ.テーブル名称,
       テーブル名称マスタ.対応データ名, T_データ更新日.様式分類コード, T_データ更新日.更新日
FROM T_データ更新日 INNER JOIN テーブル名称マスタ
     ON (T_データ更新日.テーブル番号 = テーブル名称マスタ.テーブル番号)
    AND (T_データ更新日.様式分類コード = テーブル名称マスタ.様式分類コード);
