#pragma once

// One entry of a VisitFields(S& s, F&& field) body: field("Member", s.Member) with the member named
// once, so a form file's name for a field cannot drift from the member it stands for.
#define CORVID_FIELD(member) field(#member, s.member)
