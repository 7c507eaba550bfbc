-- A project's lake survey periods are numbered 1, 2, ... once: one row per number.
CREATE UNIQUE INDEX "UX_魚類時期設定_ダム湖_業務コード_調査回" ON "T_魚類時期設定_ダム湖" ("業務コード", "調査回");

-- The benthic lake survey periods follow the same rule.
CREATE UNIQUE INDEX "UX_底生時期設定_ダム湖_業務コード_調査回" ON "T_底生時期設定_ダム湖" ("業務コード", "調査回");
