delete from hr.employees e;
