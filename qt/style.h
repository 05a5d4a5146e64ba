// The Qt style: Qt's primitives, controls and complex controls drawn with the engine's
// figures as GTK+ 1.2's widgets ask for them, GTK+ 1.2's sizes, and the colour table's
// palette.
#ifndef BRINDLE_QT_STYLE_H
#define BRINDLE_QT_STYLE_H

#include <QCommonStyle>
#include <QStyleOption>

namespace brindle_qt {

// Answers Qt's drawing, size and layout questions on top of QCommonStyle. Qt's widgets, or a
// caller with a hand-filled option, enter through the public overrides; the private helpers take
// the same option and painter and split the drawing by kind of element. The layout methods
// (pixelMetric, sizeFromContents, subElementRect, subControlRect) must agree with what the draw
// methods paint, or clicks and text land beside the figures. The class declares no data members,
// so a drawing depends on what is passed in and not on earlier calls.
class Style : public QCommonStyle {
  Q_OBJECT

 public:
  Style();

  QPalette standardPalette() const override;
  // Changes the palette in place. This overload and the widget one hide the base's
  // polish(QApplication *) for calls made through a Style, while virtual calls through QStyle
  // still reach it.
  void polish(QPalette &palette) override;
  void polish(QWidget *widget) override;
  // Must take back whatever polish did to the widget, since the widget lives on when the
  // application changes its style.
  void unpolish(QWidget *widget) override;

  // The widget may be null: the pixel test draws a tab widget's frame and a menu's panel from the
  // option alone.
  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                          QPainter *painter, const QWidget *widget = nullptr) const override;
  void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                    bool enabled, const QString &text,
                    QPalette::ColorRole role = QPalette::NoRole) const override;

  // Must answer with neither option nor widget: the test asks so for PM_IndicatorWidth (14) and
  // PM_SliderLength (31).
  int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                         const QWidget *widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption *option,
                       const QWidget *widget = nullptr) const override;
  // Text room is measured from this rectangle: a combo box's edit field, less 2 pixels, has to
  // hold its label.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                       SubControl sub, const QWidget *widget = nullptr) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   const QPoint &point,
                                   const QWidget *widget = nullptr) const override;
  // The returned pointer is null unless the caller wants more than the int, so it needs a check
  // before use.
  int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                const QWidget *widget = nullptr,
                QStyleHintReturn *returned = nullptr) const override;

 private:
  bool drawFrame(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                 const QWidget *widget) const;
  bool drawPanel(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                 const QWidget *widget) const;
  bool drawIndicator(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const;
  bool drawMenuControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const;
  bool drawBarControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                      const QWidget *widget) const;
  void drawMenuItem(const QStyleOptionMenuItem *item, QPainter *painter) const;
  void drawShapedFrame(const QStyleOptionFrame *frame, QPainter *painter,
                       const QWidget *widget) const;
  void drawScrollBar(const QStyleOptionComplex *option, QPainter *painter) const;
  void drawSlider(const QStyleOptionComplex *option, QPainter *painter) const;
  void drawSpinBox(const QStyleOptionComplex *option, QPainter *painter,
                   const QWidget *widget) const;
  void drawComboBox(const QStyleOptionComplex *option, QPainter *painter,
                    const QWidget *widget) const;
  void drawGroupBox(const QStyleOptionComplex *option, QPainter *painter,
                    const QWidget *widget) const;
};

}  // namespace brindle_qt

#endif
