/*
 * Starts the test display and then GTK on it, and stops the display after the tests.
 */
#include "gtk_environment.h"

#include <gtk/gtk.h>

#include <string>

namespace brindle_gtk2_test {

// A fatal failure in before_gtk returns only from that method, so it is checked for before GTK
// starts.
void GtkEnvironment::SetUp() {
  std::string error;
  ASSERT_TRUE(display_.start_and_export(&error)) << error;
  before_gtk();
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
}

void GtkEnvironment::TearDown() {
  after_tests();
  display_.stop();
}

}  // namespace brindle_gtk2_test
