// Counting the running copies of the application on macOS, by its bundle identifier.
#include "params/env.h"
#include "utils/single_instance.h"

#import <AppKit/AppKit.h>

namespace tesselo {

bool is_the_only_instance()
{
    @autoreleasepool {
        NSString *bundle_id = app::APP_ID.toNSString();
        return [[NSRunningApplication runningApplicationsWithBundleIdentifier:bundle_id] count] == 1;
    }
}

} // namespace tesselo
