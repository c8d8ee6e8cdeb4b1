// The order in which a service seam answers: a test's replacement, else the program's
// default, else the fallback; taking either away uncovers the one below.
#include "platform/service_seam.h"

#include <gtest/gtest.h>

namespace {

class Named {
 public:
  explicit Named(char name) : name_(name) {}
  virtual ~Named() = default;
  char name() const { return name_; }

 private:
  char name_;
};

TEST(ServiceSeam, ReplacementOverDefaultOverFallback) {
  Named fallback('f'), installed('d'), replacement('r');
  platform::ServiceSeam<Named> seam(fallback);
  const auto answering = [&] { return seam.Active().name(); };
  EXPECT_EQ(answering(), 'f');
  seam.Replace(&replacement);
  EXPECT_EQ(answering(), 'r');  // a replacement also stands over no default
  seam.SetDefault(&installed);
  EXPECT_EQ(answering(), 'r');  // a default installed later stays below it
  seam.Replace(nullptr);
  EXPECT_EQ(answering(), 'd');
  seam.SetDefault(nullptr);
  EXPECT_EQ(answering(), 'f');
}

}  // namespace
