#pragma once

#include <QList>
#include <QString>

#include <array>

namespace velmora::standin {

/// A member of staff who can sign in to the stand-in server.
struct Account {
    // The accounts below name their fields in this order, as C++ requires of designated
    // initialisers, so a field that moves here must move there too.
    int id = 0;
    QString email;
    QString password;
    QString firstName;
    QString lastName;
    QString staffId;
    QString retailer;
    QString jobTitle;
    int jobTitleId = 0;
    QString jobRole;
    int jobRoleId = 0;
    // May be empty, for someone who has no brand yet.
    QList<int> brandIds;
    bool npsEnabled = false;
    // `checkBuild` reports a new version when the last person to sign in has this set.
    bool mustUpdate = false;
    QString purpose; ///< What the account is there to show.
};

namespace accounts {

inline const Account salesExecutive{
    .id = 101,
    .email = "alex@velmora.example",
    .password = "demo-drive",
    .firstName = "Alex",
    .lastName = "Marchetti",
    .staffId = "VM20417",
    .retailer = "Harbourside Motors",
    .jobTitle = "Senior Sales Executive",
    .jobTitleId = 4,
    .jobRole = "Sales Executive",
    .jobRoleId = 3,
    .brandIds = {1, 2, 3, 4, 6},
    .npsEnabled = true,
    .mustUpdate = false,
    .purpose = "sales executive with NPS and all five brands",
};

inline const Account manager{
    .id = 102,
    .email = "morgan@velmora.example",
    .password = "demo-drive",
    .firstName = "Morgan",
    .lastName = "Adeyemi",
    .staffId = "VM10952",
    .retailer = "Kingsmead Cars",
    .jobTitle = "General Sales Manager",
    .jobTitleId = 2,
    .jobRole = "Sales Manager",
    .jobRoleId = 2,
    .brandIds = {2},
    .npsEnabled = false,
    .mustUpdate = false,
    .purpose = "manager with one brand and no NPS",
};

// Shares its job role and role id with the sales executive and differs in title, so titles and
// roles must not be taken for one another.
inline const Account withoutBrand{
    .id = 103,
    .email = "noor@velmora.example",
    .password = "demo-drive",
    .firstName = "Noor",
    .lastName = "Haldane",
    .staffId = "VM31188",
    .retailer = "Ashgrove Autos",
    .jobTitle = "Trainee Sales Executive",
    .jobTitleId = 5,
    .jobRole = "Sales Executive",
    .jobRoleId = 3,
    .brandIds = {},
    .npsEnabled = false,
    .mustUpdate = false,
    .purpose = "new starter without a brand",
};

inline const Account mustUpdate{
    .id = 104,
    .email = "uma@velmora.example",
    .password = "demo-drive",
    .firstName = "Uma",
    .lastName = "Lindqvist",
    .staffId = "VM17630",
    .retailer = "Northgate Garage",
    .jobTitle = "Fleet Sales Executive",
    .jobTitleId = 6,
    .jobRole = "Sales Executive",
    .jobRoleId = 3,
    .brandIds = {1},
    .npsEnabled = false,
    .mustUpdate = true,
    .purpose = "is told to update the app",
};

// Holds pointers and not copies, and takes its length from the list. A new account has to be added
// here to be part of it.
inline const std::array all{&salesExecutive, &manager, &withoutBrand, &mustUpdate};

} // namespace accounts

} // namespace velmora::standin
