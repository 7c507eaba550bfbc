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
-- (Q_特定外来生物, the project catalogue's flag).
CREATE VIEW Q_移動中等の確認 AS
SELECT R.業務コード, R.入力順2 AS No, R.入力順2, R.目録階層コード, R.種コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.種コード = R.種コード),
           True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), True, False) AS 特定外来生物,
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
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), True, False) AS 特定外来生物,
       IIf(Nz(R.写真, 0) <> 0, True, False) AS 写真, IIf(Nz(R.標本, 0) <> 0, True, False) AS 標本,
       Nz(R.個体数, 0) AS 個体数, R.最大長, R.最小長, R.備考, R.入力順2
FROM (T_魚類結果 AS R LEFT JOIN T_魚類方法 AS M ON M.方法ID = R.方法ID)
     LEFT JOIN T_魚類地区 AS D ON (D.業務コード = R.業務コード AND D.調査地区 = R.調査地区);

CREATE VIEW Q_魚類_現地調査票5_河川域 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.方法ID, M.魚類調査方法コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), True, False) AS 特定外来生物,
       IIf(Nz(R.写真, 0) <> 0, True, False) AS 写真, IIf(Nz(R.標本, 0) <> 0, True, False) AS 標本,
       Nz(R.個体数, 0) AS 個体数, R.最大長, R.最小長, R.備考, R.入力順2
FROM (T_魚類結果 AS R LEFT JOIN T_魚類方法 AS M ON M.方法ID = R.方法ID)
     LEFT JOIN T_魚類地区 AS D ON (D.業務コード = R.業務コード AND D.調査地区 = R.調査地区)
WHERE Nz(D.Flag, 0) = 0;

CREATE VIEW Q_魚類_現地調査票1_2（ダム湖）_5 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.方法ID, M.魚類調査方法コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), True, False) AS 特定外来生物,
       IIf(Nz(R.写真, 0) <> 0, True, False) AS 写真, IIf(Nz(R.標本, 0) <> 0, True, False) AS 標本,
       Nz(R.個体数, 0) AS 個体数, R.最大長, R.最小長, R.備考, R.入力順2
FROM (T_魚類結果_ダム湖 AS R LEFT JOIN T_魚類方法_ダム湖 AS M ON M.方法ID = R.方法ID)
     LEFT JOIN T_魚類地区 AS D ON (D.業務コード = R.業務コード AND D.調査地区 = R.調査地区);

-- ---------------------------------------------------------------------------
-- Plants (sheet copies): the species rows of the field survey sheets marked
-- 重要種 "1" ("0" otherwise) when the taxon is in the project's
-- important-species list and 特定外来生物 "1" ("" otherwise) for a specified
-- alien species (Q_特定外来生物), as the fish field sheet 5 marks them; the specified-alien sheet's districts, rounds and rows.
-- ---------------------------------------------------------------------------
CREATE VIEW Q_植物_現地調査票_3 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.入力順2, R.目録階層コード, R.種コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), '1', '0') AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), '1', '') AS 特定外来生物,
       R.備考
FROM T_植物相結果 AS R;

-- The dam edition's sheet prints 重要種 and 特定外来生物 as they stand, so
-- its rows carry the mark itself: "○" for an important species ("0", which
-- the sheet leaves blank, otherwise) and "○" for a specified alien species
-- ("" otherwise).
CREATE VIEW Q_植物_現地調査票1（ダム湖）_3 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.入力順2, R.目録階層コード, R.種コード, R.種名,
       IIf(R.重要種 = '1', '○', '0') AS 重要種, IIf(R.特定外来生物 = '1', '○', '') AS 特定外来生物,
       R.備考
FROM Q_植物_現地調査票_3 AS R;

CREATE VIEW Q_植物_特定外来生物確認状況調査票 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.入力順2, R.目録階層コード, R.種コード, R.種名, R.備考
FROM T_植物相結果 AS R
WHERE R.目録階層コード = 0 AND Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE G.業務コード = R.業務コード
                                      AND G.種コード = R.種コード);

CREATE VIEW Q_植物_特定外来生物確認状況調査票1_1 AS
SELECT D.* FROM Q_植物_現地調査票_1 AS D
WHERE Exists (SELECT 1 FROM Q_植物_特定外来生物確認状況調査票 AS R WHERE R.業務コード = D.業務コード
              AND R.調査地区 = D.調査地区);

CREATE VIEW Q_植物_特定外来生物確認状況調査票1_2 AS
SELECT K.* FROM Q_植物_現地調査票_2 AS K
WHERE Exists (SELECT 1 FROM Q_植物_特定外来生物確認状況調査票 AS R WHERE R.業務コード = K.業務コード
              AND R.調査地区 = K.調査地区 AND R.調査回 = K.調査回);

-- The specified-alien status sheet 2: the rounds of field survey sheet 2 in
-- which a specified alien species was found.
CREATE VIEW Q_植物_特定外来生物確認状況調査票2 AS
SELECT K.* FROM Q_植物_現地調査票2 AS K
WHERE Exists (SELECT 1 FROM Q_植物_特定外来生物確認状況調査票 AS R WHERE R.業務コード = K.業務コード
              AND R.調査地区 = K.調査地区 AND R.調査回 = K.調査回);

-- ---------------------------------------------------------------------------
-- Amphibians, reptiles and mammals (sheet copies): the trap rounds with the
-- weather and wind of the setting and the patrol visits by name, the trap
-- placements (the trap by name, "その他" text at code 99; the environment as
-- the placement form lists it, 環境類型マスタ.備考), the captures with their
-- placement's trap and bait, and the field-sign records; 重要種 and
-- 特定外来生物 "1" when marked, "0" otherwise. Codes of -1 read as Null.
-- A field-sign record keeps its 観察環境 as the place of the chosen entry in
-- the results window's list (from 0), which lists 堤外地_堤内地の状況マスタ
-- in the order the master keeps its rows; the sheet prints the entry's
-- 観察状況 (Null when none was chosen or the master has no such entry).
-- ---------------------------------------------------------------------------
CREATE VIEW Q_両爬哺_トラップ法調査票1_2 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.季節, IIf(R.季節コード = -1, Null, R.季節コード) AS 季節コード, P.季節その他,
       R.設置年月日, R.設置時刻自, R.設置時刻至, IIf(R.設置天候コード = -1, Null, R.設置天候コード) AS 設置天候コード,
       W0.天候 AS 設置天候, IIf(R.設置風の状況コード = -1, Null, R.設置風の状況コード) AS 設置風の状況コード,
       F0.風の状況 AS 設置風の状況, R.設置気温,
       R.見回り年月日1, R.見回り時刻自1 AS 見回り時刻1, R.見回り時刻至1, IIf(R.見回り天候コード1 = -1, Null, R.見回り天候コード1) AS 見回り天候コード1,
       W1.天候 AS 見回り天候1, IIf(R.見回り風の状況コード1 = -1, Null, R.見回り風の状況コード1) AS 見回り風の状況コード1, F1.風の状況 AS 見回り風の状況1,
       R.見回り気温1,
       R.見回り年月日2, R.見回り時刻自2 AS 見回り時刻2, R.見回り時刻至2, IIf(R.見回り天候コード2 = -1, Null, R.見回り天候コード2) AS 見回り天候コード2,
       W2.天候 AS 見回り天候2, IIf(R.見回り風の状況コード2 = -1, Null, R.見回り風の状況コード2) AS 見回り風の状況コード2, F2.風の状況 AS 見回り風の状況2,
       R.見回り気温2,
       R.見回り年月日3, R.見回り時刻自3 AS 見回り時刻3, R.見回り時刻至3, IIf(R.見回り天候コード3 = -1, Null, R.見回り天候コード3) AS 見回り天候コード3,
       W3.天候 AS 見回り天候3, IIf(R.見回り風の状況コード3 = -1, Null, R.見回り風の状況コード3) AS 見回り風の状況コード3, F3.風の状況 AS 見回り風の状況3,
       R.見回り気温3,
       R.特記事項
FROM ((((((((T_両爬哺回T AS R
     LEFT JOIN T_両爬哺時期設定 AS P ON (P.業務コード = R.業務コード AND P.調査回 = R.調査回))
     LEFT JOIN 天候マスタ AS W0 ON W0.天候コード = R.設置天候コード)
     LEFT JOIN 風の状況マスタ AS F0 ON F0.風の状況コード = R.設置風の状況コード)
     LEFT JOIN 天候マスタ AS W1 ON W1.天候コード = R.見回り天候コード1)
     LEFT JOIN 風の状況マスタ AS F1 ON F1.風の状況コード = R.見回り風の状況コード1)
     LEFT JOIN 天候マスタ AS W2 ON W2.天候コード = R.見回り天候コード2)
     LEFT JOIN 風の状況マスタ AS F2 ON F2.風の状況コード = R.見回り風の状況コード2)
     LEFT JOIN 天候マスタ AS W3 ON W3.天候コード = R.見回り天候コード3)
     LEFT JOIN 風の状況マスタ AS F3 ON F3.風の状況コード = R.見回り風の状況コード3;

CREATE VIEW Q_両爬哺_トラップ法調査票1_3 AS
SELECT T.業務コード, T.調査地区, T.調査回, T.設置場所ID, T.トラップ箇所番号,
       IIf(T.トラップ種類コード = -1, Null, T.トラップ種類コード) AS トラップ種類コード,
       IIf(T.トラップ種類コード = 99, Nz(T.トラップ種類その他, 'その他'), T.トラップ種類) AS トラップ種類, T.餌の種類,
       E.備考 AS 環境, T.設置数, T.回収数
FROM T_両爬哺種類T AS T LEFT JOIN 環境類型マスタ AS E ON E.環境類型コード = T.設置環境;

CREATE VIEW Q_両爬哺_トラップ法調査票1_4 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.設置場所ID, P.トラップ箇所番号, R.入力順2, R.目録階層コード, R.種コード, R.種名,
       P.トラップ種類, P.餌の種類, R.性別, R.頭胴長, R.尾長, R.後趾長, R.耳長, R.体重, R.前趾長, R.前趾幅,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), '1', '0') AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), '1', '0') AS 特定外来生物,
       R.写真の有無, R.標本の有無, R.備考, R.捕獲日
FROM T_両爬哺結果T AS R LEFT JOIN Q_両爬哺_トラップ法調査票1_3 AS P ON P.設置場所ID = R.設置場所ID;

CREATE VIEW Q_両爬輔_目撃法フィールドサイン法調査票1_3 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.調査設定ID, R.入力順2, R.目録階層コード, R.種コード,
       R.観察内容確認 AS 確認方法, R.観察内容状態 AS 確認状態, R.種名, R.個体数,
       IIf(Nz(R.観察環境, '') = '', Null,
           (SELECT M.観察状況 FROM 堤外地_堤内地の状況マスタ AS M
            WHERE (SELECT Count(*) FROM 堤外地_堤内地の状況マスタ AS N WHERE N.rowid < M.rowid) = Val(R.観察環境))) AS 観察環境,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), '1', '0') AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), '1', '0') AS 特定外来生物,
       R.写真の有無, R.標本の有無, R.備考
FROM T_両爬哺結果F AS R;

-- ---------------------------------------------------------------------------
-- Birds (sheet copies): the birds seen while moving, marked as the records
-- outside the districts are (重要種, 特定外来生物). T_鳥類移動 has no 整列番号
-- of its own: the view gives 入力順3, the first sort key of the moving-record
-- list, so the rows come in the list's order (入力順3, then 入力順2); No is
-- the row's place in the list (入力順2). 距離 is the entry as typed (a place
-- name in the dam edition), 時期 the round's season.
-- ---------------------------------------------------------------------------
CREATE VIEW Q_鳥類_移動中等の確認 AS
SELECT R.業務コード, Nz(R.入力順3, 0) AS 整列番号, R.入力順2 AS No, R.入力順2, R.目録階層コード, R.種コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), True, False) AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), True, False) AS 特定外来生物,
       IIf(Nz(R.写真の有無, 0) <> 0, True, False) AS 写真の有無, Nz(R.個体数, 0) AS 個体数, R.河川コード, R.河川名,
       R.距離1 AS 距離, R.左右岸, R.季節 AS 時期, R.調査年月日1 AS 調査年月日, R.行動環境区分, R.同定者氏名, R.同定者所属
FROM T_鳥類移動 AS R;

-- Insect field survey sheet 3: the collections of each round with the class
-- name of their community (植生基本分類マスタ) as 設置環境 and their remark as
-- 状況備考 ('' when none).
CREATE VIEW Q_昆虫_現地調査票_3 AS
SELECT C.業務コード, C.調査地区, C.調査回, C.採集番号, C.採集方法コード, C.採集方法, C.箇所番号, C.調査年月日1, C.調査年月日2,
       C.調査時刻1, C.調査時刻2, Nz(C.備考, '') AS 状況備考, Nz(V.植生基本分類名, '') AS 設置環境, C.回収個数
FROM T_昆虫採集 AS C LEFT JOIN 植生基本分類マスタ AS V ON V.植生基本分類コード = C.群落コード;

-- Insect identification records, columns: the distinct method and community
-- of each round's collections (0 when none was chosen) with the community's
-- class name as 設置環境.
CREATE VIEW Q_昆虫_同定結果記録票_2 AS
SELECT K.業務コード, K.調査地区, K.調査回, K.採集方法コード, K.群落コード, Nz(V.植生基本分類名, '') AS 設置環境
FROM (SELECT DISTINCT C.業務コード, C.調査地区, C.調査回, IIf(Nz(C.採集方法コード, 0) < 0, 0, Nz(C.採集方法コード, 0)) AS 採集方法コード,
             IIf(Nz(C.群落コード, 0) < 0, 0, Nz(C.群落コード, 0)) AS 群落コード
      FROM T_昆虫採集 AS C) AS K
LEFT JOIN 植生基本分類マスタ AS V ON V.植生基本分類コード = K.群落コード;

-- ---------------------------------------------------------------------------
-- Bird field record sheets: the result rows of each census with the names of
-- their breeding behaviours, age, census place and position ('' when none),
-- the identification means as "V,S,C,他", 整列番号 the entry order and the
-- marks of an important species ("1"/"0") and a specified alien ("1"/"");
-- the colony districts with their uses as names (the sixth the free text, or
-- "その他").
-- ---------------------------------------------------------------------------
CREATE VIEW Q_鳥類_現地調査票_種 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.箇所番号, R.入力順2, R.入力順2 AS 整列番号, R.目録階層コード, R.種コード, R.種名,
       IIf(Exists (SELECT 1 FROM T_重要種一覧表 AS J WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード
                   AND J.種コード = R.種コード), '1', '0') AS 重要種,
       IIf(Exists (SELECT 1 FROM Q_特定外来生物 AS G WHERE R.目録階層コード = 0 AND G.業務コード = R.業務コード
                   AND G.種コード = R.種コード), '1', '') AS 特定外来生物,
       Nz(R.個体数, 0) AS 個体数, R.[200m超], R.観察時間, R.観察時間外, R.重複個体, R.巣の数, R.備考,
       Nz(A.年齢, '') AS 年齢, Nz(P.調査箇所S, '') AS 調査箇所, Nz(K.確認位置区分, '') AS 確認位置,
       Mid(IIf(Nz(R.同定手段1, 0) <> 0, ',V', '') & IIf(Nz(R.同定手段2, 0) <> 0, ',S', '') & IIf(Nz(R.同定手段3, 0) <> 0, ',C', '')
           & IIf(Nz(R.同定手段4, 0) <> 0, ',他', ''), 2) AS 同定手段,
       Nz(B1.繁殖行動, '') AS 鳥類繁殖行動, Nz(B2.繁殖行動, '') AS 鳥類繁殖行動2, Nz(B3.繁殖行動, '') AS 鳥類繁殖行動3,
       D.方法コード AS 地区方法コード, D.区分 AS 地区区分
FROM (((((((T_鳥類結果 AS R INNER JOIN T_鳥類地区 AS D ON (D.業務コード = R.業務コード AND D.調査地区 = R.調査地区))
     LEFT JOIN 鳥類年齢マスタ AS A ON A.年齢コード = R.年齢コード)
     LEFT JOIN 調査箇所区分マスタ AS P ON P.箇所コード = R.調査箇所コード)
     LEFT JOIN 確認位置区分マスタ AS K ON K.確認位置コード = R.確認位置コード)
     LEFT JOIN 鳥類繁殖行動マスタ AS B1 ON B1.繁殖行動コード = R.繁殖行動コード)
     LEFT JOIN 鳥類繁殖行動マスタ AS B2 ON B2.繁殖行動コード = R.繁殖行動コード2)
     LEFT JOIN 鳥類繁殖行動マスタ AS B3 ON B3.繁殖行動コード = R.繁殖行動コード3);

CREATE VIEW Q_鳥類_現地調査票（スポットセンサス法）_3 AS
SELECT * FROM Q_鳥類_現地調査票_種 WHERE 地区方法コード = 1;

CREATE VIEW Q_鳥類_現地調査票（集団分布地）_3 AS
SELECT * FROM Q_鳥類_現地調査票_種 WHERE 地区方法コード = 2;

CREATE VIEW Q_鳥類_現地調査票（ダム湖）_4 AS
SELECT * FROM Q_鳥類_現地調査票_種 WHERE 地区区分 = 1;

CREATE VIEW Q_鳥類_現地調査票（ダム湖以外）_4 AS
SELECT * FROM Q_鳥類_現地調査票_種 WHERE 地区区分 = 2;

CREATE VIEW Q_鳥類_現地調査票（集団分布地）_ダム湖_4 AS
SELECT * FROM Q_鳥類_現地調査票_種 WHERE 地区区分 = 3;

-- The colony districts with their six uses by name ('' when not used).
CREATE VIEW Q_鳥類_集団分布地_利用形態 AS
SELECT D.業務コード, D.調査地区, D.地区番号, D.地区名, D.方法コード, D.区分, D.主な種類, D.干潟の広さ,
       IIf(Nz(D.集団繁殖地, 0) <> 0, Nz((SELECT U.鳥類利用形態区分 FROM 鳥類利用形態区分コード AS U WHERE U.鳥類利用形態区分コード = 1), ''), '') AS 利用形態1,
       IIf(Nz(D.集団ねぐら, 0) <> 0, Nz((SELECT U.鳥類利用形態区分 FROM 鳥類利用形態区分コード AS U WHERE U.鳥類利用形態区分コード = 2), ''), '') AS 利用形態2,
       IIf(Nz(D.集団越冬地, 0) <> 0, Nz((SELECT U.鳥類利用形態区分 FROM 鳥類利用形態区分コード AS U WHERE U.鳥類利用形態区分コード = 3), ''), '') AS 利用形態3,
       IIf(Nz(D.集団中継地, 0) <> 0, Nz((SELECT U.鳥類利用形態区分 FROM 鳥類利用形態区分コード AS U WHERE U.鳥類利用形態区分コード = 4), ''), '') AS 利用形態4,
       IIf(Nz(D.集団採餌場, 0) <> 0, Nz((SELECT U.鳥類利用形態区分 FROM 鳥類利用形態区分コード AS U WHERE U.鳥類利用形態区分コード = 5), ''), '') AS 利用形態5,
       IIf(Nz(D.その他, 0) <> 0, IIf(Nz(D.利用形態その他, '') = '', 'その他', D.利用形態その他), '') AS 利用形態6,
       D.調査環境1, D.調査環境2, D.調査環境3, D.調査環境4, D.調査環境5, D.調査環境6, D.調査環境7, D.調査環境8, D.調査環境9,
       D.調査環境10, D.調査環境11, D.調査環境12, D.調査環境13, D.調査環境14, D.調査環境15, D.調査環境16, D.調査環境17, D.調査環境18
FROM T_鳥類地区 AS D;

-- River edition: the colony rounds with their district's uses and main species.
CREATE VIEW Q_鳥類_現地調査票（集団分布地）_2 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.季節, IIf(R.天候コード = -1, Null, R.天候コード) AS 天候コード, R.天候, R.天候その他, R.風力,
       (SELECT Min(S.箇所番号) FROM T_鳥類箇所 AS S WHERE S.業務コード = R.業務コード AND S.調査地区 = R.調査地区
        AND S.調査回 = R.調査回) AS 箇所番号,
       U.主な種類, U.利用形態1, U.利用形態2, U.利用形態3, U.利用形態4, U.利用形態5, U.利用形態6,
       R.調査年月日1 AS 調査年月日, IIf(Len(R.調査時刻1) = 5, R.調査時刻1 & ':00', R.調査時刻1) AS 調査時刻1,
       IIf(Len(R.調査時刻2) = 5, R.調査時刻2 & ':00', R.調査時刻2) AS 調査時刻2, R.干潟の広さ, R.特記事項
FROM T_鳥類回 AS R INNER JOIN Q_鳥類_集団分布地_利用形態 AS U ON (U.業務コード = R.業務コード AND U.調査地区 = R.調査地区)
WHERE U.方法コード = 2;

-- Dam edition: the colony districts.
CREATE VIEW Q_鳥類_現地調査票（集団分布地）_ダム湖_1 AS
SELECT * FROM Q_鳥類_集団分布地_利用形態 WHERE 区分 = 3;

-- The colony-survey spot list: the colony districts (river 方法コード 2, dam
-- 区分 3) with their river's place in the project's river list (整列番号),
-- the section's name, the bank, their uses and "○" in 時期n when the district
-- has round n.
CREATE VIEW Q_鳥類_集団分布地調査の調査箇所一覧表 AS
SELECT D.業務コード, Nz((SELECT Min(V.整列番号) FROM T_調査対象河川流域 AS V WHERE V.業務コード = D.業務コード
                        AND V.河川コード = D.河川コード), 0) AS 整列番号,
       D.調査地区, D.河川コード, D.河川名, D.河川環境縦断区分, K.環境区分 AS 河川環境縦断区分名, D.地区番号 AS 箇所番号,
       D.距離1, D.距離2, Nz(D.左右岸, '') AS 左右岸, D.位置その他 AS 左右岸その他, IIf(D.左右岸コード = -1, Null, D.左右岸コード) AS 左右岸コード,
       D.横断方向位置, U.主な種類, U.利用形態1, U.利用形態2, U.利用形態3, U.利用形態4, U.利用形態5, U.利用形態6,
       IIf(Exists (SELECT 1 FROM T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 1), '○', '') AS 時期1,
       IIf(Exists (SELECT 1 FROM T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 2), '○', '') AS 時期2,
       IIf(Exists (SELECT 1 FROM T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 3), '○', '') AS 時期3,
       IIf(Exists (SELECT 1 FROM T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 4), '○', '') AS 時期4,
       IIf(Exists (SELECT 1 FROM T_鳥類回 AS R WHERE R.業務コード = D.業務コード AND R.調査地区 = D.調査地区 AND R.調査回 = 5), '○', '') AS 時期5,
       D.備考
FROM (T_鳥類地区 AS D INNER JOIN Q_鳥類_集団分布地_利用形態 AS U ON (U.業務コード = D.業務コード AND U.調査地区 = D.調査地区))
     LEFT JOIN T_区間設定 AS K ON (K.業務コード = D.業務コード AND K.区分コード = D.河川環境縦断区分)
WHERE D.方法コード = 2 OR D.区分 = 3;

-- Dam edition, the survey location maps: the colony districts with their
-- uses and distances, the lake's and the other sites' districts with each
-- spot's dates, times ("hh:mm:ss"), weather, wind and air temperature.
CREATE VIEW Q_鳥類_調査位置図（集団分布地） AS
SELECT D.業務コード, D.調査地区, S.調査回, D.地区番号, D.地区名, D.距離1, D.距離2, U.主な種類, U.利用形態1, U.利用形態2, U.利用形態3,
       U.利用形態4, U.利用形態5, U.利用形態6
FROM (T_鳥類地区 AS D INNER JOIN Q_鳥類_集団分布地_利用形態 AS U ON (U.業務コード = D.業務コード AND U.調査地区 = D.調査地区))
     LEFT JOIN T_鳥類回 AS S ON (S.業務コード = D.業務コード AND S.調査地区 = D.調査地区)
WHERE D.区分 = 3;

CREATE VIEW Q_鳥類_調査位置図_箇所 AS
SELECT S.業務コード, S.調査地区, S.調査回, S.箇所番号, D.地区番号, D.地区名, D.区分, S.調査年月日1, S.調査年月日2,
       IIf(Len(S.調査時刻1) = 5, S.調査時刻1 & ':00', S.調査時刻1) AS 調査開始時刻,
       IIf(Len(S.調査時刻2) = 5, S.調査時刻2 & ':00', S.調査時刻2) AS 調査終了時刻,
       IIf(S.天候コード = -1, Null, S.天候コード) AS 天候コード, S.天候, S.天候その他,
       IIf(S.風の状況コード = -1, Null, S.風の状況コード) AS 風の状況コード, S.風の状況, S.風の状況その他, S.気温
FROM T_鳥類箇所 AS S INNER JOIN T_鳥類地区 AS D ON (D.業務コード = S.業務コード AND D.調査地区 = S.調査地区);

CREATE VIEW Q_鳥類_調査位置図（ダム湖） AS
SELECT * FROM Q_鳥類_調査位置図_箇所 WHERE 区分 = 1;

CREATE VIEW Q_鳥類_調査位置図（ダム湖以外） AS
SELECT * FROM Q_鳥類_調査位置図_箇所 WHERE 区分 = 2;

-- The project's colonies with the names their multi-year list prints: the
-- section (T_区間設定), the bank (左右岸マスタ) and the vegetation class
-- (植生基本分類マスタ); a colony has no dam-lake area.
CREATE VIEW Q_鳥類_集団分布地一覧表 AS
SELECT C.分布ID, C.業務コード, C.整列番号, C.河川コード, C.河川名, C.箇所番号, C.調査対象, C.距離1, C.距離2, C.左右岸コード,
       C.左右岸その他, C.植生区分コード, C.聞き取り情報, C.聞き取り状況, C.文献情報, C.文献状況, C.河川環境縦断区分,
       K.環境区分 AS 河川環境縦断区分名, Null AS ダム湖環境エリア区分名, B.左右岸 AS 左右岸, V.植生基本分類名 AS 植生区分名
FROM ((T_鳥類集団分布地一覧表 AS C LEFT JOIN T_区間設定 AS K ON (K.業務コード = C.業務コード AND K.区分コード = C.河川環境縦断区分))
     LEFT JOIN 左右岸マスタ AS B ON B.左右岸コード = C.左右岸コード)
     LEFT JOIN 植生基本分類マスタ AS V ON V.植生基本分類コード = C.植生区分コード;

-- ---------------------------------------------------------------------------
-- Base map (survey-status lists): the composition quadrats. As in every
-- composition view, 植生群落コード is the community code T_植物組成地区 keeps in
-- its column 植生基本分類コード; 植生群落 its name in 植生群落マスタ, "" when the
-- master lists no such community (the copy then looks in the user's
-- unlisted communities).
-- ---------------------------------------------------------------------------
CREATE VIEW Q_基図_調査実施状況一覧表_1 AS
SELECT D.業務コード, D.調査地区, D.河川名, K.環境区分 AS 河川環境縦断区分, D.ダム湖環境エリア区分名 AS ダム湖環境エリア区分,
       D.地区番号, D.距離1, D.距離2, D.左右岸, D.左右岸その他, IIf(D.左右岸コード = -1, Null, D.左右岸コード) AS 左右岸コード,
       IIf(D.植生基本分類コード = -1, Null, D.植生基本分類コード) AS 植生群落コード, Nz(G.植生群落名, '') AS 植生群落, D.設置理由
FROM (T_植物組成地区 AS D
      LEFT JOIN T_区間設定 AS K ON (K.業務コード = D.業務コード) AND (K.区分コード = D.河川環境縦断区分))
     LEFT JOIN 植生群落マスタ AS G ON G.植生群落コード = D.植生基本分類コード;

-- Base map (composition sheets): as in every composition view, 植生群落コード
-- is the code the quadrat keeps in its column 植生基本分類コード and 群落名 the
-- master's name, "" (never Null) when the master lists no such community.
-- 1_1: the quadrats with their place (位置 the bank's name), site and layers.
CREATE VIEW Q_植物_群落組成調査票1_1 AS
SELECT D.業務コード, D.調査地区, D.河川名, D.ダム湖環境エリア区分名 AS ダム湖環境エリア区分, D.市区町村名, D.距離1, D.距離2,
       D.左右岸 AS 位置, D.左右岸その他 AS 位置その他, IIf(D.左右岸コード = -1, Null, D.左右岸コード) AS 左右岸コード, D.地区番号,
       D.地区名, D.概略面積1, D.概略面積2, D.群落地形, D.群落地形その他, IIf(D.群落地形コード = -1, Null, D.群落地形コード) AS 群落地形コード,
       D.方位, D.傾斜, D.群落環境, D.群落環境その他, IIf(D.群落環境コード = -1, Null, D.群落環境コード) AS 群落環境コード, D.群落土湿,
       D.群落土湿その他, IIf(D.群落土湿コード = -1, Null, D.群落土湿コード) AS 群落土湿コード, D.群落土性, D.群落土性その他,
       IIf(D.群落土性コード = -1, Null, D.群落土性コード) AS 群落土性コード,
       IIf(D.植生基本分類コード = -1, Null, D.植生基本分類コード) AS 植生群落コード, Nz(G.植生群落名, '') AS 群落名, D.属性, D.設置理由,
       D.優占種1, D.優占種2, D.優占種3, D.優占種4, D.高さ1a, D.高さ1b, D.高さ2a, D.高さ2b, D.高さ3a, D.高さ3b, D.高さ4a, D.高さ4b,
       D.植被率1, D.植被率2, D.植被率3, D.植被率4, D.胸高直径1a, D.胸高直径1b
FROM T_植物組成地区 AS D LEFT JOIN 植生群落マスタ AS G ON G.植生群落コード = D.植生基本分類コード;

-- 2: one row per quadrat, round and survey setting of its results, with the
-- round's dates and picture file and the quadrat's place as in 1_1.
CREATE VIEW Q_植物_群落組成調査票2 AS
SELECT R.業務コード, R.調査地区, R.調査回, S.調査設定ID, D.河川名, D.ダム湖環境エリア区分名 AS ダム湖環境エリア区分, D.市区町村名,
       D.距離1, D.距離2, D.左右岸 AS 位置, D.左右岸その他 AS 位置その他, IIf(D.左右岸コード = -1, Null, D.左右岸コード) AS 左右岸コード,
       D.地区番号, D.地区名, R.調査年月日1, R.調査年月日2, R.ファイル名,
       IIf(D.植生基本分類コード = -1, Null, D.植生基本分類コード) AS 植生群落コード, Nz(G.植生群落名, '') AS 群落名
FROM ((T_植物組成回 AS R
       INNER JOIN (SELECT DISTINCT 業務コード, 調査地区, 調査回, 調査設定ID FROM T_植物組成結果) AS S
          ON (S.業務コード = R.業務コード) AND (S.調査地区 = R.調査地区) AND (S.調査回 = R.調査回))
      LEFT JOIN T_植物組成地区 AS D ON (D.業務コード = R.業務コード) AND (D.調査地区 = R.調査地区))
     LEFT JOIN 植生群落マスタ AS G ON G.植生群落コード = D.植生基本分類コード;

-- 3: one row per quadrat and round, the place with the bank's name (位置)
-- and its code for the copy's rule.
CREATE VIEW Q_植物_群落組成調査票3 AS
SELECT R.業務コード, R.調査地区, R.調査回, R.季節, R.調査年月日1, R.調査年月日2, D.地区番号, D.地区名, D.市区町村名,
       D.ダム湖環境エリア区分名 AS ダム湖環境エリア区分, D.距離1, D.距離2,
       IIf(D.左右岸コード = -1, Null, D.左右岸コード) AS 左右岸コード, D.左右岸その他 AS 位置その他, D.左右岸 AS 位置,
       IIf(D.植生基本分類コード = -1, Null, D.植生基本分類コード) AS 植生群落コード, Nz(G.植生群落名, '') AS 群落名
FROM (T_植物組成回 AS R LEFT JOIN T_植物組成地区 AS D ON (D.業務コード = R.業務コード) AND (D.調査地区 = R.調査地区))
     LEFT JOIN 植生群落マスタ AS G ON G.植生群落コード = D.植生基本分類コード;

CREATE VIEW Q_植物_群落組成調査票3_ダム湖 AS
SELECT * FROM Q_植物_群落組成調査票3;

-- Vegetation areas by section: every area record of this survey and of the
-- previous one with its class's names (植生基本分類マスタ, '' for a class
-- the master lacks, as a deleted unlisted community leaves) and its
-- community's name (植生群落マスタ, '' for an unlisted community).
CREATE VIEW Q_基図_区間別植生面積_2 AS
SELECT A.業務コード, A.河川コード, A.距離, A.植生基本分類コード, Nz(K.植生基本分類名, '') AS 植生基本分類名,
       Nz(K.植生基本細分類名, '') AS 植生基本細分類名
FROM Q_基図_植生面積 AS A LEFT JOIN 植生基本分類マスタ AS K ON K.植生基本分類コード = A.植生基本分類コード;

CREATE VIEW Q_基図_区間別植生面積_3 AS
SELECT A.業務コード, A.河川コード, A.距離, A.植生基本分類コード, A.植生群落コード, Nz(G.植生群落名, '') AS 植生群落名,
       A.左右岸コード, A.前回フラグ, A.面積
FROM Q_基図_植生面積 AS A LEFT JOIN 植生群落マスタ AS G ON G.植生群落コード = A.植生群落コード;

-- 1 km pitch: the classes and communities of this survey's records by levee
-- class, the community's name as above.
CREATE VIEW Q_基図_1kmピッチ植生面積_1 AS
SELECT DISTINCT A.業務コード, A.堤防区分コード, A.植生基本分類コード, A.植生群落コード, Nz(G.植生群落名, '') AS 植生群落名
FROM Q_基図_植生面積 AS A LEFT JOIN 植生群落マスタ AS G ON G.植生群落コード = A.植生群落コード
WHERE A.前回フラグ = 0;
