// The plugin Qt loads for the style key "Brindle" (QT_STYLE_OVERRIDE=Brindle, -style Brindle,
// qt5ct and qt6ct).

#include <QStylePlugin>

#include "style.h"

namespace brindle_qt {

class Plugin : public QStylePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "brindle.json")

 public:
  QStyle *create(const QString &key) override {
    return key.compare(QLatin1String("brindle"), Qt::CaseInsensitive) == 0 ? new Style : nullptr;
  }
};

}  // namespace brindle_qt

#include "plugin.moc"
