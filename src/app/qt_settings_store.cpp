// Sections and values of the settings store as QSettings groups and keys.
#include "app/qt_settings_store.h"

namespace ledgora {
namespace {

QString KeyOf(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, "kazetoko", "Ledgora") {}

std::optional<std::string> QtSettingsStore::GetString(const std::string& section,
                                                      const std::string& key) const {
    QVariant value = settings_.value(KeyOf(section, key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    // An unquoted value with commas, as a hand-edited "WindowPos", reads as a list.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(",").toStdString();
    }
    return value.toString().toStdString();
}

void QtSettingsStore::SetString(const std::string& section, const std::string& key,
                                const std::string& value) {
    settings_.setValue(KeyOf(section, key), QString::fromStdString(value));
}

void QtSettingsStore::Remove(const std::string& section, const std::string& key) {
    settings_.remove(KeyOf(section, key));
}

}  // namespace ledgora
