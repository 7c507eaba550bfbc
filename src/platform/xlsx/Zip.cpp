#include "platform/xlsx/Zip.h"

#include <zip.h>

namespace fendle::xlsx {

bool readZip(const QString& path, QMap<QString, QByteArray>* members, QString* error)
{
    int err = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &err);
    if (!z) {
        if (error) *error = QStringLiteral("ブックを開けません（zip エラー %1）: %2").arg(err).arg(path);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0) continue;
        if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_NAME)) continue;
        if (st.size > (zip_uint64_t(1) << 30)) {
            zip_close(z);
            if (error) *error = QStringLiteral("ブックの部品が大きすぎます: ") + QString::fromUtf8(st.name);
            return false;
        }
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (!f) continue;
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = st.size ? zip_fread(f, data.data(), st.size) : 0;
        zip_fclose(f);
        if (got != zip_int64_t(st.size)) {
            zip_close(z);
            if (error) *error = QStringLiteral("ブックが壊れています: ") + path;
            return false;
        }
        members->insert(QString::fromUtf8(st.name), data);
    }
    zip_discard(z);
    return true;
}

namespace {
std::function<void(double)>& writeProgressHook()
{
    static std::function<void(double)> hook;
    return hook;
}
void callWriteProgressHook(zip_t*, double share, void*)
{
    if (writeProgressHook()) writeProgressHook()(share);
}
}  // namespace

void SetZipWriteProgressHookForTest(std::function<void(double)> hook) { writeProgressHook() = std::move(hook); }

bool writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members, QString* error)
{
    int err = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        if (error) *error = QStringLiteral("ファイルを作成できません: ") + path;
        return false;
    }
    for (const auto& [name, data] : members) {
        zip_source_t* src = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        if (!src) {
            zip_discard(z);
            if (error) *error = QStringLiteral("ブックを書き込めません: ") + path;
            return false;
        }
        const zip_int64_t idx = zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(src);
            zip_discard(z);
            if (error) *error = QStringLiteral("ブックを書き込めません: ") + path;
            return false;
        }
        const bool isMedia = name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".jpeg"));
        zip_set_file_compression(z, zip_uint64_t(idx), isMedia ? ZIP_CM_STORE : ZIP_CM_DEFLATE, isMedia ? 0 : 6);
    }
    if (writeProgressHook()) zip_register_progress_callback_with_state(z, 0.0, callWriteProgressHook, nullptr, nullptr);
    if (zip_close(z) != 0) {
        if (error) *error = QStringLiteral("ブックを保存できません: ") + QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        return false;
    }
    return true;
}

}  // namespace fendle::xlsx
