#pragma once

// A creature's genome: which parts it is built from.
struct DozoDozo {
  int leg = 0;
  int leg_num = 0;
  int body = 0;
  int arm = 0;
  int horn = 0;
  int horn_num = 0;
};
