-- Saved queries of the aggregation database that read tables of the master or
-- catalog database: Jet SQL, "CREATE VIEW name AS SELECT ...;" one after the
-- other. They are created as temporary views when the aggregation database is
-- opened with its links.

-- 写真一覧表: the project's photos with the position's text (左右岸マスタ) in
-- 対象位置 and its code in 左右岸コード.
CREATE VIEW Q_写真一覧表 AS
SELECT P.業務コード, P.整列番号, P.写真区分名, P.写真表題, P.説明, P.撮影年月日, P.地区番号, P.地区名,
       P.距離1, P.距離2, B.左右岸 AS 対象位置, P.対象位置その他, P.対象位置 AS 左右岸コード, P.ファイル名
FROM T_写真表 AS P LEFT JOIN 左右岸マスタ AS B ON P.対象位置 = B.左右岸コード;

-- 写真票: the same photos with the position's text in 左右岸 and its code in 対象位置.
CREATE VIEW Q_写真票 AS
SELECT P.業務コード, P.整列番号, P.写真区分名, P.写真表題, P.説明, P.撮影年月日, P.地区番号, P.地区名,
       P.距離1, P.距離2, B.左右岸 AS 左右岸, P.対象位置, P.対象位置その他, P.ファイル名
FROM T_写真表 AS P LEFT JOIN 左右岸マスタ AS B ON P.対象位置 = B.左右岸コード;

-- 移動中等の確認: the records outside the survey districts, numbered by their
-- entry order (No = 入力順2), with the marks of an important species (in the
-- project's important-species list) and of a specified alien species
-- (外来種区分コード 1 of the alien-species master).
CREATE VIEW Q_移動中等の確認 AS
SELECT R.業務コード, R.入力順2 AS No, R.入力順2, R.目録階層コード, R.種コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.種コード = R.種コード),
           True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM 外来種生物名マスタ AS G WHERE G.種コード = R.種コード AND G.外来種区分コード = 1
                   AND G.削除フラグ = False), True, False) AS 特定外来生物,
       IIf(Nz(R.写真の有無, 0) <> 0, True, False) AS 写真の有無, IIf(Nz(R.標本の有無, 0) <> 0, True, False) AS 標本の有無,
       R.河川名, R.距離, R.左右岸, R.調査年月日, R.確認状況, R.同定者氏名, R.同定者所属
FROM T_調査地区外確認状況 AS R;

-- Fish field survey sheet 5: the catch of each method in entry order
-- (入力順2), marked when the taxon is in the project's important-species list
-- or a specified alien species (the mark does not wait for the numbering of
-- the result rows); river edition, the dam edition's river-type districts
-- and its lake districts.
CREATE VIEW Q_魚類_現地調査票5 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.方法ID, M.魚類調査方法コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM 外来種生物名マスタ AS G WHERE R.目録階層コード = 0 AND G.種コード = R.種コード
                   AND G.外来種区分コード = 1 AND G.削除フラグ = False), True, False) AS 特定外来生物,
       IIf(Nz(R.写真, 0) <> 0, True, False) AS 写真, IIf(Nz(R.標本, 0) <> 0, True, False) AS 標本,
       Nz(R.個体数, 0) AS 個体数, R.最大長, R.最小長, R.備考, R.入力順2
FROM (T_魚類結果 AS R LEFT JOIN T_魚類方法 AS M ON M.方法ID = R.方法ID)
     LEFT JOIN T_魚類地区 AS D ON (D.業務コード = R.業務コード AND D.調査地区 = R.調査地区);

CREATE VIEW Q_魚類_現地調査票5_河川域 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.方法ID, M.魚類調査方法コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM 外来種生物名マスタ AS G WHERE R.目録階層コード = 0 AND G.種コード = R.種コード
                   AND G.外来種区分コード = 1 AND G.削除フラグ = False), True, False) AS 特定外来生物,
       IIf(Nz(R.写真, 0) <> 0, True, False) AS 写真, IIf(Nz(R.標本, 0) <> 0, True, False) AS 標本,
       Nz(R.個体数, 0) AS 個体数, R.最大長, R.最小長, R.備考, R.入力順2
FROM (T_魚類結果 AS R LEFT JOIN T_魚類方法 AS M ON M.方法ID = R.方法ID)
     LEFT JOIN T_魚類地区 AS D ON (D.業務コード = R.業務コード AND D.調査地区 = R.調査地区)
WHERE Nz(D.Flag, 0) = 0;

CREATE VIEW Q_魚類_現地調査票1_2（ダム湖）_5 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.方法ID, M.魚類調査方法コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM 外来種生物名マスタ AS G WHERE R.目録階層コード = 0 AND G.種コード = R.種コード
                   AND G.外来種区分コード = 1 AND G.削除フラグ = False), True, False) AS 特定外来生物,
       IIf(Nz(R.写真, 0) <> 0, True, False) AS 写真, IIf(Nz(R.標本, 0) <> 0, True, False) AS 標本,
       Nz(R.個体数, 0) AS 個体数, R.最大長, R.最小長, R.備考, R.入力順2
FROM (T_魚類結果_ダム湖 AS R LEFT JOIN T_魚類方法_ダム湖 AS M ON M.方法ID = R.方法ID)
     LEFT JOIN T_魚類地区 AS D ON (D.業務コード = R.業務コード AND D.調査地区 = R.調査地区);
