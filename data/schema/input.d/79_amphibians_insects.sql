-- Look-ups of the amphibian and insect entry forms.

-- The rivers of a project's districts (target-river changes, district lists by river).
CREATE INDEX "IX_両爬哺調査地区_業務コード_河川コード" ON "T_両爬哺調査地区" ("業務コード", "河川コード");
CREATE INDEX "IX_昆虫調査地区_業務コード_河川コード" ON "T_昆虫調査地区" ("業務コード", "河川コード");

-- A field-sign round's map link key, read by its results.
CREATE INDEX "IX_両爬哺調査回F_GISリンクキー" ON "T_両爬哺調査回F" ("GISリンクキー");
