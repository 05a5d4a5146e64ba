// The GTK 2 twin's test programs: the test display, named by DISPLAY, with GTK 2 started
// on it for the whole run.
#ifndef BRINDLE_GTK2_GTK_ENVIRONMENT_H
#define BRINDLE_GTK2_GTK_ENVIRONMENT_H

#include <gtest/gtest.h>

#include "xvfb.h"

namespace brindle_gtk2_test {

// A program's own set-up that GTK must see when it starts (log handlers, HOME) goes in
// before_gtk; after_tests removes what that left behind, before the display stops.
class GtkEnvironment : public ::testing::Environment {
 public:
  void SetUp() final;
  void TearDown() final;

 protected:
  virtual void before_gtk() {}
  virtual void after_tests() {}

 private:
  brindle::TestDisplay display_;
};

}  // namespace brindle_gtk2_test

#endif
