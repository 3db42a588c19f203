#pragma once

#include <boost/describe/enum.hpp>

namespace Ostrel {

// The back end's service zones.
BOOST_DEFINE_ENUM_CLASS(VANTEL_ZONE, NONE, LOCAL, DEV, QA, STAGE, REVIEW, LIVE, PD)

}
