#pragma once
// The tests run as root, whose capabilities pass over a file's mode: while a
// NoReadOverride lives, its thread runs without them (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH out of its effective set; capabilities are a thread's
// own), so that a file its mode keeps from being read (mode 000, 0200) is
// refused to the thread as to any user, while the thread keeps its own
// files' owner rights. The destructor puts them back.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fendle::test {

class NoReadOverride {
public:
    NoReadOverride()
    {
        EXPECT_EQ(::syscall(SYS_capget, &head_, before_), 0);
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3];
        for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) caps[i] = before_[i];
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        EXPECT_EQ(::syscall(SYS_capset, &head_, caps), 0);
    }
    ~NoReadOverride() { EXPECT_EQ(::syscall(SYS_capset, &head_, before_), 0); }
    NoReadOverride(const NoReadOverride&) = delete;
    NoReadOverride& operator=(const NoReadOverride&) = delete;

private:
    __user_cap_header_struct head_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before_[_LINUX_CAPABILITY_U32S_3]{};
};

}  // namespace fendle::test
