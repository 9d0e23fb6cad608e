DELETE FROM T WHERE A <> B OR A < > B OR A ^ = B OR A >= B OR A > = B OR A < = B OR A != B;
