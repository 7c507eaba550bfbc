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

-- The catalog as the catalog list reads it, one query per rank: the official
-- taxa of the catalog database and the user's registered taxa of the input
-- database (while 正規<rank>コード is 0 or Null), with their parent code,
-- the order key 整列順 (official: 整列番号 x 10; registered: the anchor's
-- 整列番号 x 10 + 相対追加位置, Null when the anchor is itself registered, so
-- such rows sort first) and the seven survey-group flags. 相対追加位置 is the
-- second key (0 for official taxa).

-- Official and registered taxa of rank 門.
CREATE VIEW Q_門 AS
SELECT 門.門コード AS 門コード,
       門.門和名 AS 門和名,
       門.門 AS 門,
       門.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       門.魚類 AS 魚類,
       門.底生 AS 底生,
       門.植物 AS 植物,
       門.鳥類 AS 鳥類,
       門.両爬哺 AS 両爬哺,
       門.昆虫 AS 昆虫,
       門.プランクトン AS プランクトン
FROM 門
UNION ALL
SELECT 門_未掲載.門コード AS 門コード,
       門_未掲載.門和名 AS 門和名,
       門_未掲載.門 AS 門,
       (門.整列番号 * 10) + 門_未掲載.相対追加位置 AS 整列順,
       門_未掲載.相対追加位置 AS 相対追加位置,
       門_未掲載.魚類 AS 魚類,
       門_未掲載.底生 AS 底生,
       門_未掲載.植物 AS 植物,
       門_未掲載.鳥類 AS 鳥類,
       門_未掲載.両爬哺 AS 両爬哺,
       門_未掲載.昆虫 AS 昆虫,
       門_未掲載.プランクトン AS プランクトン
FROM 門_未掲載 LEFT JOIN 門 ON 門.門コード = 門_未掲載.追加位置門コード
WHERE (門_未掲載.正規門コード = 0 OR 門_未掲載.正規門コード Is Null);

-- Official and registered taxa of rank 亜門.
CREATE VIEW Q_亜門 AS
SELECT 亜門.亜門コード AS 亜門コード,
       亜門.亜門和名 AS 亜門和名,
       亜門.亜門 AS 亜門,
       亜門.門コード AS 門コード,
       亜門.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       亜門.魚類 AS 魚類,
       亜門.底生 AS 底生,
       亜門.植物 AS 植物,
       亜門.鳥類 AS 鳥類,
       亜門.両爬哺 AS 両爬哺,
       亜門.昆虫 AS 昆虫,
       亜門.プランクトン AS プランクトン
FROM 亜門
UNION ALL
SELECT 亜門_未掲載.亜門コード AS 亜門コード,
       亜門_未掲載.亜門和名 AS 亜門和名,
       亜門_未掲載.亜門 AS 亜門,
       亜門_未掲載.門コード AS 門コード,
       (亜門.整列番号 * 10) + 亜門_未掲載.相対追加位置 AS 整列順,
       亜門_未掲載.相対追加位置 AS 相対追加位置,
       亜門_未掲載.魚類 AS 魚類,
       亜門_未掲載.底生 AS 底生,
       亜門_未掲載.植物 AS 植物,
       亜門_未掲載.鳥類 AS 鳥類,
       亜門_未掲載.両爬哺 AS 両爬哺,
       亜門_未掲載.昆虫 AS 昆虫,
       亜門_未掲載.プランクトン AS プランクトン
FROM 亜門_未掲載 LEFT JOIN 亜門 ON 亜門.亜門コード = 亜門_未掲載.追加位置亜門コード
WHERE (亜門_未掲載.正規亜門コード = 0 OR 亜門_未掲載.正規亜門コード Is Null);

-- Official and registered taxa of rank 綱.
CREATE VIEW Q_綱 AS
SELECT 綱.綱コード AS 綱コード,
       綱.綱和名 AS 綱和名,
       綱.綱 AS 綱,
       綱.亜門コード AS 亜門コード,
       綱.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       綱.魚類 AS 魚類,
       綱.底生 AS 底生,
       綱.植物 AS 植物,
       綱.鳥類 AS 鳥類,
       綱.両爬哺 AS 両爬哺,
       綱.昆虫 AS 昆虫,
       綱.プランクトン AS プランクトン
FROM 綱
UNION ALL
SELECT 綱_未掲載.綱コード AS 綱コード,
       綱_未掲載.綱和名 AS 綱和名,
       綱_未掲載.綱 AS 綱,
       綱_未掲載.亜門コード AS 亜門コード,
       (綱.整列番号 * 10) + 綱_未掲載.相対追加位置 AS 整列順,
       綱_未掲載.相対追加位置 AS 相対追加位置,
       綱_未掲載.魚類 AS 魚類,
       綱_未掲載.底生 AS 底生,
       綱_未掲載.植物 AS 植物,
       綱_未掲載.鳥類 AS 鳥類,
       綱_未掲載.両爬哺 AS 両爬哺,
       綱_未掲載.昆虫 AS 昆虫,
       綱_未掲載.プランクトン AS プランクトン
FROM 綱_未掲載 LEFT JOIN 綱 ON 綱.綱コード = 綱_未掲載.追加位置綱コード
WHERE (綱_未掲載.正規綱コード = 0 OR 綱_未掲載.正規綱コード Is Null);

-- Official and registered taxa of rank 亜綱.
CREATE VIEW Q_亜綱 AS
SELECT 亜綱.亜綱コード AS 亜綱コード,
       亜綱.亜綱和名 AS 亜綱和名,
       亜綱.亜綱 AS 亜綱,
       亜綱.綱コード AS 綱コード,
       亜綱.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       亜綱.魚類 AS 魚類,
       亜綱.底生 AS 底生,
       亜綱.植物 AS 植物,
       亜綱.鳥類 AS 鳥類,
       亜綱.両爬哺 AS 両爬哺,
       亜綱.昆虫 AS 昆虫,
       亜綱.プランクトン AS プランクトン
FROM 亜綱
UNION ALL
SELECT 亜綱_未掲載.亜綱コード AS 亜綱コード,
       亜綱_未掲載.亜綱和名 AS 亜綱和名,
       亜綱_未掲載.亜綱 AS 亜綱,
       亜綱_未掲載.綱コード AS 綱コード,
       (亜綱.整列番号 * 10) + 亜綱_未掲載.相対追加位置 AS 整列順,
       亜綱_未掲載.相対追加位置 AS 相対追加位置,
       亜綱_未掲載.魚類 AS 魚類,
       亜綱_未掲載.底生 AS 底生,
       亜綱_未掲載.植物 AS 植物,
       亜綱_未掲載.鳥類 AS 鳥類,
       亜綱_未掲載.両爬哺 AS 両爬哺,
       亜綱_未掲載.昆虫 AS 昆虫,
       亜綱_未掲載.プランクトン AS プランクトン
FROM 亜綱_未掲載 LEFT JOIN 亜綱 ON 亜綱.亜綱コード = 亜綱_未掲載.追加位置亜綱コード
WHERE (亜綱_未掲載.正規亜綱コード = 0 OR 亜綱_未掲載.正規亜綱コード Is Null);

-- Official and registered taxa of rank 目.
CREATE VIEW Q_目 AS
SELECT 目.目コード AS 目コード,
       目.目和名 AS 目和名,
       目.目 AS 目,
       目.亜綱コード AS 亜綱コード,
       目.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       目.魚類 AS 魚類,
       目.底生 AS 底生,
       目.植物 AS 植物,
       目.鳥類 AS 鳥類,
       目.両爬哺 AS 両爬哺,
       目.昆虫 AS 昆虫,
       目.プランクトン AS プランクトン
FROM 目
UNION ALL
SELECT 目_未掲載.目コード AS 目コード,
       目_未掲載.目和名 AS 目和名,
       目_未掲載.目 AS 目,
       目_未掲載.亜綱コード AS 亜綱コード,
       (目.整列番号 * 10) + 目_未掲載.相対追加位置 AS 整列順,
       目_未掲載.相対追加位置 AS 相対追加位置,
       目_未掲載.魚類 AS 魚類,
       目_未掲載.底生 AS 底生,
       目_未掲載.植物 AS 植物,
       目_未掲載.鳥類 AS 鳥類,
       目_未掲載.両爬哺 AS 両爬哺,
       目_未掲載.昆虫 AS 昆虫,
       目_未掲載.プランクトン AS プランクトン
FROM 目_未掲載 LEFT JOIN 目 ON 目.目コード = 目_未掲載.追加位置目コード
WHERE (目_未掲載.正規目コード = 0 OR 目_未掲載.正規目コード Is Null);

-- Official and registered taxa of rank 科.
CREATE VIEW Q_科 AS
SELECT 科.科コード AS 科コード,
       科.科和名 AS 科和名,
       科.科 AS 科,
       科.目コード AS 目コード,
       科.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       科.魚類 AS 魚類,
       科.底生 AS 底生,
       科.植物 AS 植物,
       科.鳥類 AS 鳥類,
       科.両爬哺 AS 両爬哺,
       科.昆虫 AS 昆虫,
       科.プランクトン AS プランクトン
FROM 科
UNION ALL
SELECT 科_未掲載.科コード AS 科コード,
       科_未掲載.科和名 AS 科和名,
       科_未掲載.科 AS 科,
       科_未掲載.目コード AS 目コード,
       (科.整列番号 * 10) + 科_未掲載.相対追加位置 AS 整列順,
       科_未掲載.相対追加位置 AS 相対追加位置,
       科_未掲載.魚類 AS 魚類,
       科_未掲載.底生 AS 底生,
       科_未掲載.植物 AS 植物,
       科_未掲載.鳥類 AS 鳥類,
       科_未掲載.両爬哺 AS 両爬哺,
       科_未掲載.昆虫 AS 昆虫,
       科_未掲載.プランクトン AS プランクトン
FROM 科_未掲載 LEFT JOIN 科 ON 科.科コード = 科_未掲載.追加位置科コード
WHERE (科_未掲載.正規科コード = 0 OR 科_未掲載.正規科コード Is Null);

-- Official and registered taxa of rank 亜科.
CREATE VIEW Q_亜科 AS
SELECT 亜科.亜科コード AS 亜科コード,
       亜科.亜科和名 AS 亜科和名,
       亜科.亜科 AS 亜科,
       亜科.科コード AS 科コード,
       亜科.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       亜科.魚類 AS 魚類,
       亜科.底生 AS 底生,
       亜科.植物 AS 植物,
       亜科.鳥類 AS 鳥類,
       亜科.両爬哺 AS 両爬哺,
       亜科.昆虫 AS 昆虫,
       亜科.プランクトン AS プランクトン
FROM 亜科
UNION ALL
SELECT 亜科_未掲載.亜科コード AS 亜科コード,
       亜科_未掲載.亜科和名 AS 亜科和名,
       亜科_未掲載.亜科 AS 亜科,
       亜科_未掲載.科コード AS 科コード,
       (亜科.整列番号 * 10) + 亜科_未掲載.相対追加位置 AS 整列順,
       亜科_未掲載.相対追加位置 AS 相対追加位置,
       亜科_未掲載.魚類 AS 魚類,
       亜科_未掲載.底生 AS 底生,
       亜科_未掲載.植物 AS 植物,
       亜科_未掲載.鳥類 AS 鳥類,
       亜科_未掲載.両爬哺 AS 両爬哺,
       亜科_未掲載.昆虫 AS 昆虫,
       亜科_未掲載.プランクトン AS プランクトン
FROM 亜科_未掲載 LEFT JOIN 亜科 ON 亜科.亜科コード = 亜科_未掲載.追加位置亜科コード
WHERE (亜科_未掲載.正規亜科コード = 0 OR 亜科_未掲載.正規亜科コード Is Null);

-- Official and registered taxa of rank 属.
CREATE VIEW Q_属 AS
SELECT 属.属コード AS 属コード,
       属.属和名 AS 属和名,
       属.属 AS 属,
       属.亜科コード AS 亜科コード,
       属.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       属.魚類 AS 魚類,
       属.底生 AS 底生,
       属.植物 AS 植物,
       属.鳥類 AS 鳥類,
       属.両爬哺 AS 両爬哺,
       属.昆虫 AS 昆虫,
       属.プランクトン AS プランクトン
FROM 属
UNION ALL
SELECT 属_未掲載.属コード AS 属コード,
       属_未掲載.属和名 AS 属和名,
       属_未掲載.属 AS 属,
       属_未掲載.亜科コード AS 亜科コード,
       (属.整列番号 * 10) + 属_未掲載.相対追加位置 AS 整列順,
       属_未掲載.相対追加位置 AS 相対追加位置,
       属_未掲載.魚類 AS 魚類,
       属_未掲載.底生 AS 底生,
       属_未掲載.植物 AS 植物,
       属_未掲載.鳥類 AS 鳥類,
       属_未掲載.両爬哺 AS 両爬哺,
       属_未掲載.昆虫 AS 昆虫,
       属_未掲載.プランクトン AS プランクトン
FROM 属_未掲載 LEFT JOIN 属 ON 属.属コード = 属_未掲載.追加位置属コード
WHERE (属_未掲載.正規属コード = 0 OR 属_未掲載.正規属コード Is Null);

-- Official and registered taxa of rank 種.
CREATE VIEW Q_種 AS
SELECT 種.種コード AS 種コード,
       種.種和名 AS 種和名,
       種.種小名 AS 種小名,
       種.属コード AS 属コード,
       種.学名 AS 学名,
       種.亜種小名 AS 亜種小名,
       種.変種小名 AS 変種小名,
       種.品種小名 AS 品種小名,
       種.生物種細分類コード AS 生物種細分類コード,
       種.整列番号 * 10 AS 整列順,
       0 AS 相対追加位置,
       種.魚類 AS 魚類,
       種.底生 AS 底生,
       種.植物 AS 植物,
       種.鳥類 AS 鳥類,
       種.両爬哺 AS 両爬哺,
       種.昆虫 AS 昆虫,
       種.プランクトン AS プランクトン
FROM 種
UNION ALL
SELECT 種_未掲載.種コード AS 種コード,
       種_未掲載.種和名 AS 種和名,
       種_未掲載.種小名 AS 種小名,
       種_未掲載.属コード AS 属コード,
       種_未掲載.学名 AS 学名,
       種_未掲載.亜種小名 AS 亜種小名,
       種_未掲載.変種小名 AS 変種小名,
       種_未掲載.品種小名 AS 品種小名,
       種_未掲載.生物種細分類コード AS 生物種細分類コード,
       (種.整列番号 * 10) + 種_未掲載.相対追加位置 AS 整列順,
       種_未掲載.相対追加位置 AS 相対追加位置,
       種_未掲載.魚類 AS 魚類,
       種_未掲載.底生 AS 底生,
       種_未掲載.植物 AS 植物,
       種_未掲載.鳥類 AS 鳥類,
       種_未掲載.両爬哺 AS 両爬哺,
       種_未掲載.昆虫 AS 昆虫,
       種_未掲載.プランクトン AS プランクトン
FROM 種_未掲載 LEFT JOIN 種 ON 種.種コード = 種_未掲載.追加位置種コード
WHERE (種_未掲載.正規種コード = 0 OR 種_未掲載.正規種コード Is Null);

-- The important-species region designations, official and the user's own,
-- with their basis document's name and the designation category's name.
CREATE VIEW Q_特定種マスタ統合 AS
SELECT S.特定種地域指定コード, S.特定種根拠文献コード, D.特定種根拠文献名, D.指定区分名, S.地域指定名称
FROM 特定種地域指定マスタ AS S INNER JOIN 特定種根拠文献マスタ AS D ON S.特定種根拠文献コード = D.特定種根拠文献コード
UNION ALL
SELECT U.特定種地域指定コード, U.特定種根拠文献コード, D.特定種根拠文献名, D.指定区分名, U.地域指定名称
FROM 特定種地域指定_未掲載 AS U INNER JOIN 特定種根拠文献マスタ AS D ON U.特定種根拠文献コード = D.特定種根拠文献コード;

-- River base settings of a project with the river's name, as the river
-- profile sheet of the fish report reads them.
CREATE VIEW Q_河川基本設定 AS
SELECT B.業務コード, B.河川コード, M.河川名, B.距離1, B.距離2, B.合流先分派元左右岸, B.合流先分派元河川コード,
       B.合流分派フラグ, B.整列番号
FROM T_河川基本設定 AS B LEFT JOIN 河川マスタ AS M ON B.河川コード = M.河川Index;

-- The benthic environment classes of the qualitative collection: the river
-- edition's (調査対象環境区分 used by benthic surveys) and those of the
-- river-type districts of the dam edition.
CREATE VIEW Q_定性採集_調査対象環境区分 AS
SELECT M.調査対象環境区分コード AS 水域環境区分コード, M.底生環境区分コード, M.底生環境区分, T.水域環境区分
FROM 底生環境区分 AS M INNER JOIN 調査対象環境区分マスタ AS T ON M.調査対象環境区分コード = T.水域環境区分コード
WHERE T.利用_底 <> 0;

CREATE VIEW Q_定性採集_調査対象環境区分_ダム湖 AS
SELECT M.調査対象環境区分コード_ダム AS 水域環境区分コード, M.底生環境区分コード, M.底生環境区分, T.水域環境区分
FROM 底生環境区分 AS M INNER JOIN 調査対象環境区分マスタ AS T ON M.調査対象環境区分コード_ダム = T.水域環境区分コード
WHERE T.利用_ダム底河 <> 0;
