def case_schemes(site, driver, out):
    raise NotImplementedError
