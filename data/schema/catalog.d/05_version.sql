-- The version of this database file. Every file of the set carries this table: the
-- row whose カレントバージョン is '1' names the version the file has now (the checking
-- tool writes it into the survey data file set); older rows keep the versions the
-- file went through, newest 作成日 first when read by date.
CREATE TABLE バージョン情報 (
    バージョン TEXT(20) NOT NULL,
    カレントバージョン TEXT(1) NOT NULL DEFAULT '0',
    作成日 DATETIME,
    PRIMARY KEY (バージョン)
);
